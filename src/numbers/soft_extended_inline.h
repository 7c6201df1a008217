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
// No 128-bit division is used: the compiler would call its run-time library
// (__udivti3, __udivmodti4), which divides bit by bit. The quotient and the
// root start from a double estimate (53 good bits), are corrected once with
// the exact remainder, and end with at most a few steps of one unit.
// The estimates only choose where the exact integer correction starts, so
// the bits of the result do not depend on how the double arithmetic rounds.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace korva {

namespace soft_extended_detail {

__extension__ using U128 = unsigned __int128;
__extension__ using S128 = __int128;

constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// The general routines: every operand and result.
SoftExtended Add(SoftExtended a, SoftExtended b, bool b_negated);
SoftExtended Multiply(SoftExtended a, SoftExtended b);
SoftExtended Divide(SoftExtended a, SoftExtended b);
SoftExtended SquareRoot(SoftExtended x);

// Normal: biased exponent 1 .. 0x7FFE and the leading bit set.
inline bool IsNormal(SoftExtended x) {
  return static_cast<unsigned>(x.biased_exponent() - 1) < SoftExtended::kMaxBiased - 1u &&
         (x.encoding().significand >> 63) != 0;
}

inline int CountLeadingZeros(U128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

// m × 2^(biased - kBias - 127), m with its bit 127 set, rounded to 64 bits
// (nearest, ties to even) into `out`, when the result is normal; false when
// it is not (biased outside 1 .. 0x7FFE, or the rounding carried it to
// 0x7FFF), and the caller takes the general routine, which denormalizes
// before it rounds as the unit does.
inline bool RoundNormal(bool negative, int biased, U128 m, SoftExtended& out) {
  if (static_cast<unsigned>(biased - 1) >= SoftExtended::kMaxBiased - 1u) return false;
  std::uint64_t significand = static_cast<std::uint64_t>(m >> 64);
  const auto rest = static_cast<std::uint64_t>(m);
  significand += (rest > kHalf) | ((rest == kHalf) & (significand & 1));
  if (significand == 0) [[unlikely]] {  // 1.111...1 rounded up to 10.000...0
    significand = kHalf;
    if (++biased == SoftExtended::kMaxBiased) return false;
  }
  out = SoftExtended::FromEncoding(
      {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand});
  return true;
}

// The low 64 bits standing for a remainder 0 <= r < d below a quotient: 0
// when exact, else below, at or above kHalf as r is below, at or above d / 2.
inline std::uint64_t RestOfRemainder(std::uint64_t r, std::uint64_t d) {
  const std::uint64_t other = d - r;  // 2r against d without overflowing
  return static_cast<std::uint64_t>(r >= other) << 63 | ((r != 0) & (r != other));
}

// About v, as a double: the conversion of the unsigned 64-bit integer
// branches on its top bit, which is as good as random here; half of it
// converts as a signed one.
inline double Approximately(std::uint64_t v) {
  return static_cast<double>(static_cast<std::int64_t>(v >> 1)) * 2;
}

// floor(v) for -2^14 < v < 2^14, without the library call floor() can be
// without SSE4.1: truncation of a positive number is its floor.
inline std::int64_t SmallFloor(double v) { return static_cast<std::int64_t>(v + 0x1p14) - 0x4000; }

// floor(n / d) and n mod d for n = high × 2^64 + low, 2^63 <= d and high < d
// (so that the quotient has 64 bits).
inline std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                                std::uint64_t& remainder) {
  const U128 n = static_cast<U128>(high) << 64 | low;
  // n / d to about 2^-51 relative, so within 2^13 of the quotient.
  const double reciprocal = 1.0 / Approximately(d);
  const double estimate = Approximately(high) * reciprocal * 0x1p64;
  std::uint64_t q = estimate < 0x1p64 ? static_cast<std::uint64_t>(estimate) : UINT64_MAX;
  // The exact remainder, |r| < 2^78: the floor of r / d from its leading
  // bits gives the quotient unless r / d is within 2^-30 of an integer, and
  // then it is one off.
  S128 r = static_cast<S128>(n - static_cast<U128>(q) * d);
  const std::int64_t step =
      SmallFloor(static_cast<double>(static_cast<std::int64_t>(r >> 32)) * 0x1p32 * reciprocal);
  q += static_cast<std::uint64_t>(step);
  r -= static_cast<S128>(step) * static_cast<S128>(d);
  while (r < 0) {
    --q;
    r += d;
  }
  while (r >= static_cast<S128>(d)) {
    ++q;
    r -= d;
  }
  remainder = static_cast<std::uint64_t>(r);
  return q;
}

// floor(sqrt(m)) and m - floor(sqrt(m))^2 for 2^126 <= m < 2^128.
inline std::uint64_t SquareRootWide(U128 m, U128& excess) {
  // The root to about 2^-52 relative, so within 2^12.
  const double root = std::sqrt(Approximately(static_cast<std::uint64_t>(m >> 64)) * 0x1p64);
  std::uint64_t r = root < 0x1p64 ? static_cast<std::uint64_t>(root) : UINT64_MAX;
  // One Newton step on the exact remainder, |m - r^2| < 2^78: r + step is
  // within 2^-30 of the root, so its floor is the root's floor unless the
  // root is that close to an integer, and then it is one off.
  S128 remainder = static_cast<S128>(m - static_cast<U128>(r) * r);
  const double step =
      static_cast<double>(static_cast<std::int64_t>(remainder >> 32)) * 0x1p32 / (2 * root);
  const S128 corrected = static_cast<S128>(r) + SmallFloor(step);
  r = corrected > static_cast<S128>(UINT64_MAX) ? UINT64_MAX
                                                : static_cast<std::uint64_t>(corrected);
  remainder = static_cast<S128>(m - static_cast<U128>(r) * r);
  while (remainder < 0) {  // (r - 1)^2 = r^2 - 2r + 1
    --r;
    remainder += 2 * static_cast<S128>(r) + 1;
  }
  while (remainder > 2 * static_cast<S128>(r)) {  // m >= (r + 1)^2
    remainder -= 2 * static_cast<S128>(r) + 1;
    ++r;
  }
  excess = static_cast<U128>(remainder);
  return r;
}

// A finite number in its canonical encoding: normal, or zero or subnormal
// (exponent 0 and the leading bit clear). Among these the magnitudes are
// ordered as the encodings (exponent, then significand); pseudo-denormals,
// infinities and not-a-numbers go to SoftCompare.
inline bool IsCanonicalFinite(SoftExtended x) {
  const int biased = x.biased_exponent();
  return biased != SoftExtended::kMaxBiased &&
         ((x.encoding().significand >> 63) != 0) == (biased != 0);
}

// -1, 0 or 1 as |a| is below, equal to or above |b|, both canonical finite.
inline int CompareMagnitudes(SoftExtended a, SoftExtended b) {
  const int ea = a.biased_exponent(), eb = b.biased_exponent();
  if (ea != eb) return ea < eb ? -1 : 1;
  const std::uint64_t sa = a.encoding().significand, sb = b.encoding().significand;
  return sa == sb ? 0 : sa < sb ? -1 : 1;
}

// SoftCompare for canonical finite operands.
inline int CompareCanonical(SoftExtended a, SoftExtended b) {
  if (a.sign() != b.sign()) {
    if (a.is_zero() && b.is_zero()) return 0;
    return a.sign() ? -1 : 1;
  }
  const int magnitude = CompareMagnitudes(a, b);
  return a.sign() ? -magnitude : magnitude;
}

inline int Compare(SoftExtended a, SoftExtended b) {
  if (IsCanonicalFinite(a) && IsCanonicalFinite(b)) [[likely]] {
    return CompareCanonical(a, b);
  }
  return SoftCompare(a, b);
}

// a + (b negated when b_negated), normal operands.
inline bool AddNormal(SoftExtended a, SoftExtended b, bool b_negated, SoftExtended& out) {
  const bool a_negative = a.sign(), b_negative = b.sign() != b_negated;
  const int a_biased = a.biased_exponent(), b_biased = b.biased_exponent();
  const std::uint64_t a_significand = a.encoding().significand;
  const std::uint64_t b_significand = b.encoding().significand;
  // x the larger magnitude, y the smaller: exponent and significand compare
  // as one key, and the selections are masks, free of branches.
  const bool b_larger = (static_cast<U128>(a_biased) << 64 | a_significand) <
                        (static_cast<U128>(b_biased) << 64 | b_significand);
  const std::uint64_t b_larger_mask = 0 - static_cast<std::uint64_t>(b_larger);
  const std::uint64_t x = (a_significand & ~b_larger_mask) | (b_significand & b_larger_mask);
  const std::uint64_t y = a_significand ^ b_significand ^ x;
  const int x_biased = a_biased ^ ((a_biased ^ b_biased) & -static_cast<int>(b_larger));
  const int difference = x_biased - (a_biased ^ b_biased ^ x_biased);
  const bool negative = a_negative ^ (b_larger & (a_negative ^ b_negative));
  // x at bits 126..63, leaving room for a carry. y shifted right by a
  // difference below 64 keeps every bit, so the sum or difference is exact;
  // by more, y lies below bit 63 and the bits shifted out leave a sticky bit
  // 0, at least 61 bits below the rounding position after the at most one
  // bit of normalization that such a sum or difference needs.
  U128 aligned;
  if (difference < 64) [[likely]] {
    aligned = (static_cast<U128>(y) << 63) >> difference;
  } else {
    const int right = std::min(difference, 126) - 63;  // 1 .. 63; beyond, only the sticky bit
    aligned = (y >> right) | static_cast<std::uint64_t>((y << (64 - right)) != 0);
  }
  // Added or, for opposite signs, subtracted (negated as two's complement:
  // flip the bits, add one); x - y >= 0.
  const U128 subtract_mask = 0 - static_cast<U128>(a_negative != b_negative);
  const U128 m = (static_cast<U128>(x) << 63) + ((aligned ^ subtract_mask) - subtract_mask);
  if (m == 0) [[unlikely]] {
    out = SoftExtended::FromEncoding({0, 0});  // x - x is +0 when rounding to nearest
    return true;
  }
  // m × 2^(x_biased - kBias - 126), normalized to bit 127.
  const int shift = CountLeadingZeros(m);
  return RoundNormal(negative, x_biased + 1 - shift, m << shift, out);
}

}  // namespace soft_extended_detail

inline SoftExtended operator+(SoftExtended a, SoftExtended b) {
  using namespace soft_extended_detail;
  SoftExtended r;
  if (IsNormal(a) && IsNormal(b) && AddNormal(a, b, false, r)) [[likely]] {
    return r;
  }
  return Add(a, b, false);
}

inline SoftExtended operator-(SoftExtended a, SoftExtended b) {
  using namespace soft_extended_detail;
  SoftExtended r;
  if (IsNormal(a) && IsNormal(b) && AddNormal(a, b, true, r)) [[likely]] {
    return r;
  }
  return Add(a, b, true);
}

inline SoftExtended operator*(SoftExtended a, SoftExtended b) {
  using namespace soft_extended_detail;
  if (IsNormal(a) && IsNormal(b)) [[likely]] {
    // The exact product, 2^126 <= m < 2^128.
    const U128 m = static_cast<U128>(a.encoding().significand) * b.encoding().significand;
    const int shift = 1 - static_cast<int>(m >> 127);  // to bit 127
    const int biased = a.biased_exponent() + b.biased_exponent() - SoftExtended::kBias + 1 - shift;
    SoftExtended r;
    if (RoundNormal(a.sign() != b.sign(), biased, m << shift, r)) return r;
  }
  return Multiply(a, b);
}

inline SoftExtended operator/(SoftExtended a, SoftExtended b) {
  using namespace soft_extended_detail;
  if (IsNormal(a) && IsNormal(b)) [[likely]] {
    // The 64-bit quotient of sa × 2^63 or of sa × 2^64 by sb (whichever lies
    // in 2^63 .. 2^64), its remainder deciding the rounding.
    const std::uint64_t sa = a.encoding().significand, sb = b.encoding().significand;
    const bool below = sa < sb;
    const int biased = a.biased_exponent() - b.biased_exponent() + SoftExtended::kBias - below;
    const std::uint64_t high = sa >> !below, low = (sa << 63) & (std::uint64_t{below} - 1);
    std::uint64_t remainder;
    const std::uint64_t q = DivideWide(high, low, sb, remainder);
    SoftExtended r;
    if (RoundNormal(a.sign() != b.sign(), biased,
                    static_cast<U128>(q) << 64 | RestOfRemainder(remainder, sb), r)) {
      return r;
    }
  }
  return Divide(a, b);
}

inline SoftExtended SoftSqrt(SoftExtended x) {
  using namespace soft_extended_detail;
  if (IsNormal(x) && !x.sign()) [[likely]] {
    // x = s × 2^(biased - kBias - 63): the root of s × 2^63 or of s × 2^64,
    // whichever leaves an even power of two, has 64 bits.
    const std::uint64_t s = x.encoding().significand;
    const int exponent = x.biased_exponent() - SoftExtended::kBias - 63;
    const int shift = 64 - (exponent & 1);
    U128 excess;
    const std::uint64_t root = SquareRootWide(static_cast<U128>(s) << shift, excess);
    // Never a tie: excess > root means above root + 1/2.
    const std::uint64_t rest =
        static_cast<std::uint64_t>(excess > root) << 63 | static_cast<std::uint64_t>(excess != 0);
    SoftExtended r;
    if (RoundNormal(false, (exponent - shift) / 2 + 63 + SoftExtended::kBias,
                    static_cast<U128>(root) << 64 | rest, r)) {
      return r;
    }
  }
  return SquareRoot(x);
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
