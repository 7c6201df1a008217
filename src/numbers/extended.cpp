#include "numbers/extended.h"

namespace korva {

namespace extended_detail {

long double NonFiniteResult(long double a, long double b, long double r) {
  const bool operands_finite = IsFinite(a) && IsFinite(b);
  if (std::isnan(r)) {
    // inf - inf, 0 * inf, inf / inf; a NaN operand just propagates.
    if (std::isnan(a) || std::isnan(b)) return r;
    ThrowInvalidOperation();
  }
  if (operands_finite) ThrowOverflow();
  return r;
}

void DivideByZeroDivisor(long double dividend) {
  if (dividend == 0 || std::isnan(dividend)) ThrowInvalidOperation();
  ThrowDivisionByZero();
}

}  // namespace extended_detail

Extended Sqrt(Extended x) {
  if (x.value() < 0) ThrowInvalidOperation();
  return std::sqrt(x.value());
}

Extended Ln(Extended x) {
  if (x.value() < 0) ThrowInvalidOperation();
  if (x.value() == 0) ThrowDivisionByZero();
  return std::log(x.value());
}

Extended Exp(Extended x) {
  const long double r = std::exp(x.value());
  if (std::isinf(r) && extended_detail::IsFinite(x.value())) ThrowOverflow();
  return r;
}

}  // namespace korva
