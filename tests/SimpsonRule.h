// Simpson's rule with many panels: integrals the tests work out on their own
// to hold measured lengths and areas against.
#pragma once

#include <functional>

inline double Simpson(const std::function<double(double)>& f, double a, double b) {
    const int n = 20000;
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4.0 : 2.0) * f(a + i * h);
    return sum * h / 3.0;
}
