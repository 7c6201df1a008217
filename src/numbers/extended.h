// Extended: the 80-bit x87 extended format (64-bit significand) in which
// every intermediate result of a calculation is computed.
//
// The arithmetic is the hardware's own, rounded to nearest with ties to even
// on the full 64-bit significand. Instead of trapping, each operation checks
// its result and throws the fault the floating-point unit would raise:
//
//   Extended(1) / 0        throws DivisionByZero
//   Extended(0) / 0        throws InvalidOperation
//   Extended(1e4000L) * 1e4000L  throws Overflow (finite operands, infinite result)
//
// Underflow and inexact results are silent: a result too small becomes a
// subnormal or zero. The checks cost one comparison on the normal path.
//
// The operators are free functions (not hidden friends) so that a Single, which
// converts implicitly to Extended, and plain numbers mix freely:
//   result = kGasConstant * moles * temperature / volume;   if (pressure == 0) ...
#pragma once

#include <cfloat>
#include <cmath>

#include "numbers/faults.h"

static_assert(LDBL_MANT_DIG == 64, "Extended needs the x87 80-bit long double");

namespace korva {

class Extended {
 public:
  constexpr Extended(long double v = 0.0L) : value_(v) {}  // NOLINT: implicit
  constexpr long double value() const { return value_; }

 private:
  long double value_;
};

namespace extended_detail {

inline bool IsFinite(long double r) { return std::fabs(r) <= LDBL_MAX; }

// Called only when an operation of a and b gave the non-finite result r:
// throws the fault of that operation, or returns r when an operand was already
// infinite or not a number (the unit raises nothing for those).
[[gnu::cold]] long double NonFiniteResult(long double a, long double b, long double r);

// Division by a zero divisor: 0 / 0 is invalid, anything else divides by zero.
[[noreturn, gnu::cold]] void DivideByZeroDivisor(long double dividend);

inline Extended Checked(long double a, long double b, long double r) {
  if (!IsFinite(r)) [[unlikely]] {
    return NonFiniteResult(a, b, r);
  }
  return r;
}

}  // namespace extended_detail

inline Extended operator+(Extended a, Extended b) {
  return extended_detail::Checked(a.value(), b.value(), a.value() + b.value());
}

inline Extended operator-(Extended a, Extended b) {
  return extended_detail::Checked(a.value(), b.value(), a.value() - b.value());
}

inline Extended operator*(Extended a, Extended b) {
  return extended_detail::Checked(a.value(), b.value(), a.value() * b.value());
}

inline Extended operator/(Extended a, Extended b) {
  if (b.value() == 0) [[unlikely]] {
    extended_detail::DivideByZeroDivisor(a.value());
  }
  return extended_detail::Checked(a.value(), b.value(), a.value() / b.value());
}

inline Extended operator-(Extended a) { return -a.value(); }

// A negative zero equals zero.
inline bool operator==(Extended a, Extended b) { return a.value() == b.value(); }
inline bool operator!=(Extended a, Extended b) { return a.value() != b.value(); }
inline bool operator<(Extended a, Extended b) { return a.value() < b.value(); }
inline bool operator<=(Extended a, Extended b) { return a.value() <= b.value(); }
inline bool operator>(Extended a, Extended b) { return a.value() > b.value(); }
inline bool operator>=(Extended a, Extended b) { return a.value() >= b.value(); }

// Square root; a negative argument is invalid, -0 gives -0.
Extended Sqrt(Extended x);

// Natural logarithm; x < 0 is invalid, x == 0 (either sign) divides by zero.
Extended Ln(Extended x);

// e^x; a result beyond the extended range (x above about 11356) overflows.
// Results beyond the single range only fault when stored into a Single.
Extended Exp(Extended x);

}  // namespace korva
