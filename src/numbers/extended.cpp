#include "numbers/extended.h"

#include "numbers/correctly_rounded.h"

namespace korva::generic {

namespace {

// A normal number (biased exponent 1 .. 0x7FFE, leading bit set), positive
// for the logarithm: the usual argument, told from its encoding by integer
// tests (the x87 comparisons of the hardware value cost more than these).
bool IsNormal(ExtendedEncoding e) {
  return (e.signExponent & 0x7FFFu) - 1u < 0x7FFEu && (e.significand >> 63) != 0;
}
bool IsPositiveNormal(ExtendedEncoding e) { return (e.signExponent & 0x8000) == 0 && IsNormal(e); }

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
  const ExtendedEncoding encoding = x.Encoding();
  if (!IsNormal(encoding)) {
    if (extended_detail::IsNaN(x.raw())) return E::FromRaw(x.raw() + x.raw());
    if (!extended_detail::IsFinite(x.raw())) return x.raw() < 0 ? E(0) : x;
  }
  const ExtendedEncoding e = CorrectlyRoundedExp(encoding);
  if ((e.signExponent & 0x7FFF) == 0x7FFF) ThrowOverflow();  // an infinity
  return E::FromEncoding(e.signExponent, e.significand);
}

template PortableExtended Ln(PortableExtended);
template PortableExtended Exp(PortableExtended);
#ifdef KORVA_HAS_HARDWARE_EXTENDED
template HardwareExtended Ln(HardwareExtended);
template HardwareExtended Exp(HardwareExtended);
#endif

}  // namespace korva::generic
