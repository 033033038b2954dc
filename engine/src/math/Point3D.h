// The engine's one geometric value: four floats, with the vector operations
// every shape uses. The weight w is carried through exactly as each operation
// states, because planes and positions rely on it (a plane dotted with a
// position gives its signed value, a difference of positions has w = 0).
#pragma once

struct Point3D {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    Point3D() = default;
    Point3D(float x_, float y_, float z_, float w_ = 1.0f) : x(x_), y(y_), z(z_), w(w_) {}
};

inline Point3D operator+(const Point3D& a, const Point3D& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Point3D operator-(const Point3D& a, const Point3D& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Point3D operator*(float s, const Point3D& a) { return {s * a.x, s * a.y, s * a.z, s * a.w}; }
inline Point3D operator-(const Point3D& a) { return {-a.x, -a.y, -a.z, -a.w}; }

// The cross product of the x, y, z parts; the weights are summed.
Point3D Cross(const Point3D& a, const Point3D& b);
// The dot product over all four components.
float Dot(const Point3D& a, const Point3D& b);
// The length of the x, y, z part.
float Length(const Point3D& a);
// All four components divided by Length(a); a must not be a zero vector.
Point3D Normalized(const Point3D& a);
