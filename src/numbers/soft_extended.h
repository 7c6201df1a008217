// SoftExtended: the 80-bit x87 extended format computed with integers, so
// that every processor gives the same bits as the x87 unit.
//
// The value is kept as its 10-byte encoding: a word of sign (bit 15) and
// biased exponent (bias 16383), and the 64-bit significand with its explicit
// leading bit. + - * / and the square root are rounded to nearest, ties to
// even, at 64 bits, with subnormal results, and follow the unit on the
// special operands: the invalid operations (0 / 0, inf - inf, 0 * inf,
// sqrt of a negative) give the unit's default not-a-number (sign set,
// significand 0xC000000000000000), a not-a-number operand propagates quieted
// (of two, the one with the larger significand), and the encodings the unit
// does not support (an exponent with a clear leading bit: unnormals,
// pseudo-infinities, pseudo-NaNs) count as not-a-numbers and give the
// default one. Pseudo-denormals (exponent 0, leading bit set) are read as the
// unit reads them.
//
// No operation here checks anything: a result beyond the range is an
// infinity, as on the unit with its exceptions masked. Extended adds the
// checks (see extended.h). No long double and no x87 instruction is used in
// the arithmetic.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace korva {

// The 10-byte encoding of an extended number.
struct ExtendedEncoding {
  std::uint16_t signExponent = 0;
  std::uint64_t significand = 0;

  friend constexpr bool operator==(const ExtendedEncoding&, const ExtendedEncoding&) = default;
};

class SoftExtended {
 public:
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kMaxBiased = 0x7FFF;
  static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

  constexpr SoftExtended() = default;

  // Exact.
  template <class T>
  requires std::is_integral_v<T>
  constexpr SoftExtended(T v) {  // NOLINT: implicit, like the hardware's
    const bool negative = v < 0;
    std::uint64_t magnitude = static_cast<std::uint64_t>(v);
    if (negative) magnitude = 0 - magnitude;
    *this = FromInteger(negative, magnitude);
  }
  SoftExtended(float v);   // NOLINT: exact
  SoftExtended(double v);  // NOLINT: exact
  // Exact where long double is the 80-bit format; elsewhere (IEEE quad on
  // arm64, or double) rounded to nearest, ties to even. Prefer integers,
  // ratios of integers and FromEncoding for constants.
  SoftExtended(long double v);  // NOLINT

  static constexpr SoftExtended FromEncoding(ExtendedEncoding e) {
    SoftExtended x;
    x.bits_ = e;
    return x;
  }
  // significand × 2^exponent for a significand with its leading bit set, in
  // the normal range.
  static constexpr SoftExtended FromParts(std::uint64_t significand, int exponent) {
    return FromEncoding({static_cast<std::uint16_t>(exponent + 63 + kBias), significand});
  }
  static constexpr SoftExtended FromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return FromEncoding({static_cast<std::uint16_t>(negative ? 0x8000 : 0), 0});
    const int shift = std::countl_zero(magnitude);
    const auto biased = static_cast<std::uint16_t>(kBias + 63 - shift);
    return FromEncoding(
        {static_cast<std::uint16_t>(biased | (negative ? 0x8000 : 0)), magnitude << shift});
  }

  constexpr ExtendedEncoding encoding() const { return bits_; }
  constexpr bool sign() const { return bits_.signExponent >> 15; }
  constexpr int biased_exponent() const { return bits_.signExponent & kMaxBiased; }

  // Not-a-number for the unit: NaNs and the unsupported encodings.
  constexpr bool is_nan() const {
    const bool leading = bits_.significand >> 63;
    if (biased_exponent() == kMaxBiased) return !leading || (bits_.significand << 1) != 0;
    return biased_exponent() != 0 && !leading;
  }
  constexpr bool is_inf() const {
    return biased_exponent() == kMaxBiased && bits_.significand == kLeadingBit;
  }
  constexpr bool is_finite() const { return biased_exponent() != kMaxBiased && !is_nan(); }
  constexpr bool is_zero() const { return biased_exponent() == 0 && bits_.significand == 0; }

  constexpr SoftExtended operator-() const {
    return FromEncoding(
        {static_cast<std::uint16_t>(bits_.signExponent ^ 0x8000), bits_.significand});
  }

 private:
  ExtendedEncoding bits_;
};

// Each rounded once, to nearest with ties to even. The common case, normal
// operands and a normal result, is computed inline below; everything else
// (zeros, subnormals, infinities, not-a-numbers, unsupported encodings, a
// result that overflows or underflows) goes to the general routines.
inline SoftExtended operator+(SoftExtended a, SoftExtended b);
inline SoftExtended operator-(SoftExtended a, SoftExtended b);
inline SoftExtended operator*(SoftExtended a, SoftExtended b);
inline SoftExtended operator/(SoftExtended a, SoftExtended b);
inline SoftExtended SoftSqrt(SoftExtended x);

// Ordered comparisons: false whenever a not-a-number takes part; -0 == 0.
int SoftCompare(SoftExtended a, SoftExtended b);  // -1, 0, 1, or 2 when unordered
inline bool operator==(SoftExtended a, SoftExtended b);
inline bool operator<(SoftExtended a, SoftExtended b);
inline bool operator<=(SoftExtended a, SoftExtended b);
inline bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
inline bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

// The single nearest to x (ties to even, subnormals, infinity beyond the
// range), as the unit stores it; a not-a-number stays one.
float SoftToFloat(SoftExtended x);

// x as a long double: exact where long double is the 80-bit format or wider.
long double SoftToLongDouble(SoftExtended x);

}  // namespace korva

#include "numbers/soft_extended_add.h"
#include "numbers/soft_extended_inline.h"
