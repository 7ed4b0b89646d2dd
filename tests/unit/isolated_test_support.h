// The isolated-footing tests compare results with hand computations to the digit they show.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace mv::test {

// The value agrees with the shown decimal figure to its last digit ("0.066667": within 0.0000005).
inline void ExpectShown(double value, const std::string& shown) {
    const auto point = shown.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
    const double tolerance = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
    EXPECT_NEAR(value, std::stod(shown), tolerance) << "shown as " << shown;
}

}  // namespace mv::test
