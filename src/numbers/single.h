// Single: a working value, an IEEE binary32 field that calculations read as
// an exact Extended and store into with rounding.
//
// Storing rounds the extended value to single precision once (to nearest,
// ties to even). Below the normal single range the result becomes a subnormal,
// or zero at and below 2^-150, silently. A magnitude that rounds to 2^128 or
// beyond throws Overflow and the field keeps its previous value:
//
//   Single s;            // 0
//   s = 1.5L;            // 1.5
//   s = 3.5e38L;         // throws Overflow, s is still 1.5
//   s = 1e-46L;          // 0 (below half the smallest subnormal)
//
// A negative zero is kept, and equals zero in every comparison.
#pragma once

#include <cmath>

#include "numbers/extended.h"

namespace korva {

class Single {
 public:
  constexpr Single() = default;

  Single& operator=(Extended x) {
    // One rounding: on x86-64 the x87 stores long double to float with fstps.
    const float rounded = static_cast<float>(x.value());
    if (std::isinf(rounded)) [[unlikely]] {
      ThrowOverflow();
    }
    value_ = rounded;
    return *this;
  }

  constexpr float value() const { return value_; }

  // Exact: every single is an extended number.
  constexpr operator Extended() const { return Extended(value_); }  // NOLINT

 private:
  float value_ = 0.0f;
};

}  // namespace korva
