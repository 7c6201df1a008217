#include "numbers/extended.h"

#include "numbers/correctly_rounded.h"

namespace korva::generic {

namespace {

// A positive normal number (biased exponent 1 .. 0x7FFE, leading bit set):
// the usual argument, told from its encoding by integer tests (the x87
// comparisons of the hardware value cost more than the test).
bool IsPositiveNormal(ExtendedEncoding e) {
  return e.signExponent - 1u < 0x7FFEu && (e.significand >> 63) != 0;
}

}  // namespace

template <class E>
E Ln(E x) {
  const ExtendedEncoding encoding = x.Encoding();
  if (!IsPositiveNormal(encoding)) {
    if (x.raw() < 0) ThrowInvalidOperation();
    if (extended_detail::IsZero(x.raw())) ThrowDivisionByZero();
    // +inf stays, a not-a-number comes out quieted.
    if (!extended_detail::IsFinite(x.raw())) return E::FromRaw(x.raw() + x.raw());
  }
  const ExtendedEncoding e = CorrectlyRoundedLn(encoding);
  return E::FromEncoding(e.signExponent, e.significand);
}

template <class E>
E Exp(E x) {
  if (extended_detail::IsNaN(x.raw())) return E::FromRaw(x.raw() + x.raw());
  if (!extended_detail::IsFinite(x.raw())) return x.raw() < 0 ? E(0) : x;
  const ExtendedEncoding e = CorrectlyRoundedExp(x.Encoding());
  const E result = E::FromEncoding(e.signExponent, e.significand);
  if (!extended_detail::IsFinite(result.raw())) ThrowOverflow();
  return result;
}

template PortableExtended Ln(PortableExtended);
template PortableExtended Exp(PortableExtended);
#ifdef KORVA_HAS_HARDWARE_EXTENDED
template HardwareExtended Ln(HardwareExtended);
template HardwareExtended Exp(HardwareExtended);
#endif

}  // namespace korva::generic
