// An independent check on the beam formulas: a single-span beam under any distributed load, solved by
// numerical quadrature. The simply supported beam comes from integrating the load twice; the end
// moments of a fixed end follow from the unit-load method (the end rotation, the integral of M·m over
// the span, must vanish). Nothing here shares a line with the closed forms of the program.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace mv::beam::numeric {

struct Solution {
    double MA = 0, MB = 0;  // hogging end moments, magnitudes
    double M0 = 0;          // largest sagging moment in the span
    double xMax = 0;        // where it lies, from end A
    double QA = 0, QB = 0;  // reactions
    double total = 0;       // the whole load
};

using Load = std::function<double(double)>;

inline Solution Solve(const Load& q, double L, bool fixedA, bool fixedB, int n = 8000) {
    const double h = L / n;
    std::vector<double> x(n + 1), w(n + 1);
    for (int i = 0; i <= n; ++i) {
        x[i] = i * h;
        w[i] = q(x[i]);
    }
    // Load and its first moment about A.
    double total = 0, momentA = 0;
    for (int i = 0; i < n; ++i) {
        total += h * (w[i] + w[i + 1]) / 2;
        momentA += h * (w[i] * x[i] + w[i + 1] * x[i + 1]) / 2;
    }
    const double RB = momentA / L, RA = total - RB;
    // Shear and moment of the simply supported beam, cumulatively.
    std::vector<double> V(n + 1), M(n + 1);
    V[0] = RA;
    M[0] = 0;
    for (int i = 0; i < n; ++i) {
        V[i + 1] = V[i] - h * (w[i] + w[i + 1]) / 2;
        M[i + 1] = M[i] + h * (V[i] + V[i + 1]) / 2;
    }
    // Rotation integrals against the moments of a unit end moment at A (1 − x/L) and at B (x/L).
    auto integral = [&](auto f) {
        double s = 0;
        for (int i = 0; i < n; ++i) s += h * (f(i) + f(i + 1)) / 2;
        return s;
    };
    const double IA = integral([&](int i) { return M[i] * (1 - x[i] / L); });
    const double IB = integral([&](int i) { return M[i] * (x[i] / L); });
    Solution s;
    s.total = total;
    if (fixedA && fixedB) {
        // [L/3 L/6; L/6 L/3] [MA MB] = [IA IB]
        const double det = L * L / 9 - L * L / 36;
        s.MA = (IA * L / 3 - IB * L / 6) / det;
        s.MB = (IB * L / 3 - IA * L / 6) / det;
    } else if (fixedA) {
        s.MA = IA / (L / 3);
    } else if (fixedB) {
        s.MB = IB / (L / 3);
    }
    s.QA = RA + (s.MA - s.MB) / L;
    s.QB = RB + (s.MB - s.MA) / L;
    // The largest sagging moment, refined by a parabola through the best sample and its neighbours.
    int best = 0;
    auto m = [&](int i) { return M[i] - s.MA * (1 - x[i] / L) - s.MB * (x[i] / L); };
    for (int i = 1; i <= n; ++i)
        if (m(i) > m(best)) best = i;
    s.M0 = m(best);
    s.xMax = x[best];
    if (best > 0 && best < n) {
        const double y0 = m(best - 1), y1 = m(best), y2 = m(best + 1);
        const double denom = y0 - 2 * y1 + y2;
        if (denom < 0) {
            const double t = (y0 - y2) / (2 * denom);
            s.xMax = x[best] + t * h;
            s.M0 = y1 - (y0 - y2) * t / 4;
        }
    }
    return s;
}

// Load shapes: a triangle rising from 0 at both ends to w at mid-span; a trapezoid rising from 0 to w
// over a at both ends and level between.
inline Load Triangle(double w, double L) {
    return [w, L](double x) { return w * (1 - std::fabs(2 * x / L - 1)); };
}
inline Load Trapezoid(double w, double a, double L) {
    return [w, a, L](double x) {
        if (a <= 0) return 0.0 * w;
        return w * std::min({1.0, x / a, (L - x) / a});
    };
}
inline Load Uniform(double w) {
    return [w](double) { return w; };
}
inline Load None() {
    return [](double) { return 0.0; };
}

}  // namespace mv::beam::numeric
