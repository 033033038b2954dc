// Cosine and sine of every angle index (tenths of a degree, 0..3599). Every
// rotation in the engine reads these tables instead of calling trigonometry.
#pragma once

constexpr int AngleCount = 3600;

extern float CosTable[AngleCount];
extern float SinTable[AngleCount];

// Fills both tables; they read 0 until this runs.
void FillAngleTables();

// Wraps any angle, negative ones too, into 0..3599.
int WrapAngle(int angle);
