// The inline fast paths of SoftExtended (included by soft_extended.h): + - *
// / and the square root of normal operands with a normal result, and the
// comparisons of finite numbers in their canonical encodings. Anything else
// is left to the general routines in soft_extended.cpp, which give the same
// bits on these operands too (the differential tests compare both with the
// x87 unit).
//
// Why inline: a calculation is a chain of single operations, each only a few
// integer instructions on this path, so the call and the unpacking into
// sign, exponent and significand cost as much as the arithmetic. Why the
// selections instead of branches: the operands' signs, their order and the
// rounding direction are as good as random, and a mispredicted branch costs
// more than the whole addition.
//
// The fast paths are forced inline ([[gnu::always_inline]]): at -O2 the
// compiler kept the larger ones (the sum, the quotient, the root) out of line,
// and their result then went through memory by the `out` reference; inlined,
// it stays in registers (the sum about 15 % faster).
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "numbers/soft_extended_wide.h"

namespace korva {

namespace soft_extended_detail {

// The general routines: every operand and result.
SoftExtended Add(SoftExtended a, SoftExtended b, bool b_negated);
SoftExtended Multiply(SoftExtended a, SoftExtended b);
SoftExtended Divide(SoftExtended a, SoftExtended b);
SoftExtended SquareRoot(SoftExtended x);

// Normal: biased exponent 1 .. 0x7FFE and the leading bit set.
[[gnu::always_inline]] inline bool IsNormal(SoftExtended x) {
  return static_cast<unsigned>(x.biased_exponent() - 1) < SoftExtended::kMaxBiased - 1u &&
         (x.encoding().significand >> 63) != 0;
}

// Both normal, tested at once: one branch instead of four.
[[gnu::always_inline]] inline bool BothNormal(SoftExtended a, SoftExtended b) {
  const bool exponents =
      (static_cast<unsigned>(a.biased_exponent() - 1) < SoftExtended::kMaxBiased - 1u) &
      (static_cast<unsigned>(b.biased_exponent() - 1) < SoftExtended::kMaxBiased - 1u);
  return exponents & ((a.encoding().significand & b.encoding().significand) >> 63);
}

// m × 2^(biased - kBias - 127), m with its bit 127 set, rounded to 64 bits
// (nearest, ties to even) into `out`, when the result is normal; false when
// it is not (biased outside 1 .. 0x7FFE, or the rounding carried it to
// 0x7FFF), and the caller takes the general routine, which denormalizes
// before it rounds as the unit does.
[[gnu::always_inline]] inline bool RoundNormal(bool negative, int biased, U128 m,
                                               SoftExtended& out) {
  if (static_cast<unsigned>(biased - 1) >= SoftExtended::kMaxBiased - 1u) return false;
  std::uint64_t significand = static_cast<std::uint64_t>(m >> 64);
  const auto rest = static_cast<std::uint64_t>(m);
  // Up when rest > 1/2, or = 1/2 and the significand is odd: exactly when
  // rest + 1/2 - 1 + (odd) carries out of 64 bits.
  const std::uint64_t threshold = kHalf - 1 + (significand & 1);
  significand += static_cast<std::uint64_t>(rest + threshold < rest);
  if (significand == 0) [[unlikely]] {  // 1.111...1 rounded up to 10.000...0
    significand = kHalf;
    if (++biased == SoftExtended::kMaxBiased) return false;
  }
  out = SoftExtended::FromEncoding(
      {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand});
  return true;
}

// A finite number in its canonical encoding: normal, or zero or subnormal
// (exponent 0 and the leading bit clear). Among these the magnitudes are
// ordered as the encodings (exponent, then significand); pseudo-denormals,
// infinities and not-a-numbers go to SoftCompare.
[[gnu::always_inline]] inline bool IsCanonicalFinite(SoftExtended x) {
  const int biased = x.biased_exponent();
  return biased != SoftExtended::kMaxBiased &&
         ((x.encoding().significand >> 63) != 0) == (biased != 0);
}

// -1, 0 or 1 as |a| is below, equal to or above |b|, both canonical finite.
[[gnu::always_inline]] inline int CompareMagnitudes(SoftExtended a, SoftExtended b) {
  const int ea = a.biased_exponent(), eb = b.biased_exponent();
  if (ea != eb) return ea < eb ? -1 : 1;
  const std::uint64_t sa = a.encoding().significand, sb = b.encoding().significand;
  return sa == sb ? 0 : sa < sb ? -1 : 1;
}

// SoftCompare for canonical finite operands.
[[gnu::always_inline]] inline int CompareCanonical(SoftExtended a, SoftExtended b) {
  if (a.sign() != b.sign()) {
    if (a.is_zero() && b.is_zero()) return 0;
    return a.sign() ? -1 : 1;
  }
  const int magnitude = CompareMagnitudes(a, b);
  return a.sign() ? -magnitude : magnitude;
}

[[gnu::always_inline]] inline int Compare(SoftExtended a, SoftExtended b) {
  if (IsCanonicalFinite(a) && IsCanonicalFinite(b)) [[likely]] {
    return CompareCanonical(a, b);
  }
  return SoftCompare(a, b);
}

// a + (b negated when b_negated), normal operands.
//
// The sum is formed in two 64-bit words, high and low, placed so that the
// result's leading bit is bit 63 or bit 62 of the high word: normalizing is
// then a selection, not a count and a shift. Shifts of a 128-bit integer by
// a variable count compile to a test of the count's bit 6 and selections,
// and the compiler spilled their halves to memory: here every shift is of
// one word by a count below 64.
[[gnu::always_inline]] inline bool AddNormal(SoftExtended a, SoftExtended b, bool b_negated,
                                             SoftExtended& out) {
  // The sign-and-exponent words, b's sign flipped for a difference.
  const unsigned a_word = a.encoding().signExponent;
  const unsigned b_word = b.encoding().signExponent ^ (b_negated ? 0x8000u : 0u);
  const unsigned a_biased = a_word & SoftExtended::kMaxBiased;
  const unsigned b_biased = b_word & SoftExtended::kMaxBiased;
  const std::uint64_t a_significand = a.encoding().significand;
  const std::uint64_t b_significand = b.encoding().significand;
  // x the larger magnitude, y the smaller: exponent and significand compare
  // as one key, and the selections are masks, free of branches (the order
  // and the signs are as good as random). The sum takes x's sign.
  const bool b_larger = (static_cast<U128>(a_biased) << 64 | a_significand) <
                        (static_cast<U128>(b_biased) << 64 | b_significand);
  const std::uint64_t b_larger_mask = 0 - static_cast<std::uint64_t>(b_larger);
  const std::uint64_t x = (a_significand & ~b_larger_mask) | (b_significand & b_larger_mask);
  const std::uint64_t y = a_significand ^ b_significand ^ x;
  const unsigned x_word = a_word ^ ((a_word ^ b_word) & static_cast<unsigned>(b_larger_mask));
  const int x_biased = static_cast<int>(x_word & SoftExtended::kMaxBiased);
  const int difference = x_biased - static_cast<int>(a_biased ^ b_biased ^ x_biased);
  const bool negative = x_word >> 15;
  const bool subtract = (a_word ^ b_word) >> 15;
  if (subtract && difference <= 1) [[unlikely]] {
    // x - y may cancel any number of leading bits, but is exact in x's
    // word and the one bit of y below it.
    const std::uint64_t y_low = (y << 63) & (0 - static_cast<std::uint64_t>(difference));
    const std::uint64_t low = 0 - y_low;
    const std::uint64_t high = x - (y >> difference) - static_cast<std::uint64_t>(y_low != 0);
    if (high == 0) return false;  // +0 or a single bit: the general routine
    const int shift = std::countl_zero(high);
    const std::uint64_t significand = (high << shift) | ((low >> 1) >> (63 - shift));
    return RoundNormal(negative, x_biased - shift,
                       static_cast<U128>(significand) << 64 | low << shift, out);
  }
  // A sum has x one bit down in the high word (room for the carry), a
  // difference has it at the top (y, at least two binades lower, takes away
  // less than a quarter). y goes right by `right`: exact below 64; beyond,
  // y lies within the low word and the bits shifted out leave a sticky bit
  // 0, more than 60 bits below the rounding position.
  const int add = !subtract;
  const int right = difference + add;
  const std::uint64_t x_high = x >> add, x_low = (x << 63) & (0 - static_cast<std::uint64_t>(add));
  std::uint64_t y_high, y_low;
  if (right < 64) [[likely]] {
    y_high = y >> right;
    y_low = y << (64 - right);
  } else {
    const int below = std::min(right, 127) - 64;  // 0 .. 63
    y_high = 0;
    y_low = (y >> below) | static_cast<std::uint64_t>(((y << 1) << (63 - below)) != 0);
  }
  // Added or subtracted (negated as two's complement: flip the bits, add
  // one, carrying into the high word when the low one is 0).
  const std::uint64_t subtract_mask = 0 - static_cast<std::uint64_t>(subtract);
  const std::uint64_t y_low_signed = (y_low ^ subtract_mask) - subtract_mask;
  const std::uint64_t y_high_signed =
      (y_high ^ subtract_mask) + static_cast<std::uint64_t>(subtract & (y_low == 0));
  const std::uint64_t low = x_low + y_low_signed;
  const std::uint64_t high = x_high + y_high_signed + static_cast<std::uint64_t>(low < x_low);
  // The leading bit is 63, or 62 and then both words move up by one: a
  // selection by masks, since written as a choice it compiled to a branch,
  // as good as random.
  const std::uint64_t top = high >> 63, top_mask = 0 - top;
  const std::uint64_t significand = (high & top_mask) | (((high << 1) | (low >> 63)) & ~top_mask);
  const std::uint64_t rest = (low & top_mask) | ((low << 1) & ~top_mask);
  return RoundNormal(negative, x_biased + add - 1 + static_cast<int>(top),
                     static_cast<U128>(significand) << 64 | rest, out);
}

// The fast paths: true, with the result in `out`, for normal operands and
// a normal result; false leaves the operation to the general routine.
[[gnu::always_inline]] inline bool TryAdd(SoftExtended a, SoftExtended b, bool b_negated,
                                          SoftExtended& out) {
  return BothNormal(a, b) && AddNormal(a, b, b_negated, out);
}

[[gnu::always_inline]] inline bool TryMultiply(SoftExtended a, SoftExtended b, SoftExtended& out) {
  if (!BothNormal(a, b)) return false;
  // The exact product, 2^126 <= m < 2^128.
  const U128 m = static_cast<U128>(a.encoding().significand) * b.encoding().significand;
  const int shift = 1 - static_cast<int>(m >> 127);  // to bit 127
  const int biased = a.biased_exponent() + b.biased_exponent() - SoftExtended::kBias + 1 - shift;
  return RoundNormal(a.sign() != b.sign(), biased, m << shift, out);
}

[[gnu::always_inline]] inline bool TryDivide(SoftExtended a, SoftExtended b, SoftExtended& out) {
  if (!BothNormal(a, b)) return false;
  // The 64-bit quotient of sa × 2^63 or of sa × 2^64 by sb (whichever lies
  // in 2^63 .. 2^64) and the bits below it that decide the rounding.
  const std::uint64_t sa = a.encoding().significand, sb = b.encoding().significand;
  const bool below = sa < sb;
  const int biased = a.biased_exponent() - b.biased_exponent() + SoftExtended::kBias - below;
  const std::uint64_t high = sa >> !below, low = (sa << 63) & (std::uint64_t{below} - 1);
  U128 quotient;
  if (!RoundableQuotient(high, low, sb, quotient)) [[unlikely]] {
    std::uint64_t remainder;
    const std::uint64_t q = DivideWide(high, low, sb, remainder);
    quotient = static_cast<U128>(q) << 64 | RestOfRemainder(remainder, sb);
  }
  return RoundNormal(a.sign() != b.sign(), biased, quotient, out);
}

[[gnu::always_inline]] inline bool TrySquareRoot(SoftExtended x, SoftExtended& out) {
  if (!IsNormal(x) || x.sign()) return false;
  // x = s × 2^(biased - kBias - 63): the root of s × 2^63 or of s × 2^64,
  // whichever leaves an even power of two, has 64 bits; it lies in
  // 2^63 .. 2^64 - 1/2, so rounded it stays normal and needs no range check.
  const std::uint64_t s = x.encoding().significand;
  const int exponent = x.biased_exponent() - SoftExtended::kBias - 63;
  const int shift = 64 - (exponent & 1);
  std::uint64_t root;
  if (!RoundedSquareRoot(s, shift, root)) [[unlikely]] {
    U128 excess;
    root = SquareRootWide(static_cast<U128>(s) << shift, excess);
    root += static_cast<std::uint64_t>(excess > root);  // never a tie
  }
  out = SoftExtended::FromEncoding(
      {static_cast<std::uint16_t>((exponent - shift) / 2 + 63 + SoftExtended::kBias), root});
  return true;
}

}  // namespace soft_extended_detail

inline SoftExtended operator+(SoftExtended a, SoftExtended b) {
  SoftExtended r;
  if (soft_extended_detail::TryAdd(a, b, false, r)) [[likely]] {
    return r;
  }
  return soft_extended_detail::Add(a, b, false);
}

inline SoftExtended operator-(SoftExtended a, SoftExtended b) {
  SoftExtended r;
  if (soft_extended_detail::TryAdd(a, b, true, r)) [[likely]] {
    return r;
  }
  return soft_extended_detail::Add(a, b, true);
}

inline SoftExtended operator*(SoftExtended a, SoftExtended b) {
  SoftExtended r;
  if (soft_extended_detail::TryMultiply(a, b, r)) [[likely]] {
    return r;
  }
  return soft_extended_detail::Multiply(a, b);
}

inline SoftExtended operator/(SoftExtended a, SoftExtended b) {
  SoftExtended r;
  if (soft_extended_detail::TryDivide(a, b, r)) [[likely]] {
    return r;
  }
  return soft_extended_detail::Divide(a, b);
}

inline SoftExtended SoftSqrt(SoftExtended x) {
  SoftExtended r;
  if (soft_extended_detail::TrySquareRoot(x, r)) [[likely]] {
    return r;
  }
  return soft_extended_detail::SquareRoot(x);
}

inline bool operator==(SoftExtended a, SoftExtended b) {
  return soft_extended_detail::Compare(a, b) == 0;
}
inline bool operator<(SoftExtended a, SoftExtended b) {
  return soft_extended_detail::Compare(a, b) == -1;
}
inline bool operator<=(SoftExtended a, SoftExtended b) {
  const int c = soft_extended_detail::Compare(a, b);
  return c == -1 || c == 0;
}

}  // namespace korva
