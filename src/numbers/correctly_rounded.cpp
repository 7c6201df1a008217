// Most arguments take a fast path in 128-bit integers (about 0.15 µs), whose
// result is kept only when its error bound shows the rounding (Ziv's test:
// the approximation's distance to the nearest halfway point between two
// extended numbers exceeds the bound); otherwise, and for the arguments the
// fast path leaves out, GNU MPFR computes the function to 64 bits, correctly
// rounded (a few µs), its exponent range narrowed to the extended one for
// the call so that overflow, underflow and subnormals come out as the
// extended format has them. The fast path's tables are computed with MPFR on
// first use. Either way the result is the correctly rounded one, so its bits
// are the same on every processor.
//
// The fast path and its error bounds (u = unit of the fixed point named):
//   ln x = k ln 2 - ln r + log1p(t), x = 2^k m, m in [0.707, 1.414], r the
//     24-bit reciprocal of m to 8 bits from a table, 1 + t = m r exactly,
//     |t| < 2^-7.4; log1p(t) = t P(t), P(t) = sum of (-t)^n / (n + 1) for
//     n <= 12 by Horner's scheme: truncation below t^13 / 14 < 2^-100; terms
//     n >= 4 in 64-bit fixed point (each step and t itself truncated: below
//     2.1 units of 2^-64 in that partial sum, times t^4 < 2^-29.6 in P), the
//     rest in 2^-124 units (below 1 u per step): P within 2^-92 of P(t).
//     Near 1 (k = 0, r = 1) ln x = t P kept relative: within 2^-91.9 of it,
//     bound 2^36 units of the normalized 128-bit result (2^-91 relative).
//     Otherwise |ln x| > 2^-8.1 and the sum in 2^-112 units holds k ln 2
//     (table to 2^-176, k < 2^15), ln r (rounded, 0.5 u), t P (t P error
//     below 2^-99.4 = 2^12.6 u, plus 1 u truncation): bound 2^14 u.
//   e^x = 2^q 2^(j/256) e^y, x = (256 q + j) ln 2 / 256 + y, |y| < 2^-8.4,
//     y exact to 2^-126 (ln 2 / 256 to 2^-190, |k| < 2^22); e^y = sum of
//     y^n / n! for n <= 14 (truncation below 2^-180), terms n >= 8 in 64-bit
//     fixed point (below 2 units of 2^-64, times y^8 < 2^-67), the rest in
//     2^-126 units (below 1 u per step); 2^(j/256) rounded to 2^-127: the
//     product within 2^10 units of the normalized 128-bit result.
// A bound of 2^-91 relative leaves Ziv's test undecided for about one
// argument in 2^26, which then goes to MPFR.
#include "numbers/correctly_rounded.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
// mpfr.h declares its uintmax_t functions only after <stdint.h>.
#include <gmp.h>
#include <mpfr.h>
#include <stdint.h>  // NOLINT

namespace korva {

namespace {

constexpr int kBias = SoftExtended::kBias;
constexpr mpfr_prec_t kPrecision = 64;

// MPFR writes a number as 0.1xxx × 2^e: the extended numbers run from the
// smallest subnormal 2^-16445 (e = -16444) to just below 2^16384 (e = 16384).
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

class ExtendedRange {
 public:
  ExtendedRange() : old_min_(mpfr_get_emin()), old_max_(mpfr_get_emax()) {
    mpfr_set_emin(kMinExponent);
    mpfr_set_emax(kMaxExponent);
  }
  ~ExtendedRange() {
    mpfr_set_emin(old_min_);
    mpfr_set_emax(old_max_);
  }
  ExtendedRange(const ExtendedRange&) = delete;
  ExtendedRange& operator=(const ExtendedRange&) = delete;

 private:
  mpfr_exp_t old_min_, old_max_;
};

class Number {
 public:
  Number() { mpfr_init2(value, kPrecision); }
  ~Number() { mpfr_clear(value); }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;
  mpfr_t value;
};

// Exact: a finite extended number has 64 bits.
void Set(mpfr_t out, ExtendedEncoding x) {
  const int biased = x.sign_exponent & 0x7FFF;
  const long exponent = (biased == 0 ? 1 : biased) - kBias - 63;
  mpfr_set_uj_2exp(out, x.significand, exponent, MPFR_RNDN);
  if (x.sign_exponent & 0x8000) mpfr_neg(out, out, MPFR_RNDN);
}

// Exact: `r` was rounded to the extended format already.
ExtendedEncoding Get(const mpfr_t r) {
  const std::uint16_t sign = mpfr_signbit(r) ? 0x8000 : 0;
  if (mpfr_zero_p(r)) return {sign, 0};
  if (mpfr_inf_p(r)) return {static_cast<std::uint16_t>(sign | 0x7FFF), SoftExtended::kLeadingBit};
  const mpfr_exp_t exponent = mpfr_get_exp(r);
  Number scaled;
  mpfr_abs(scaled.value, r, MPFR_RNDN);
  mpfr_set_exp(scaled.value, 64);  // now 2^63 <= scaled < 2^64, an integer
  std::uint64_t significand = mpfr_get_uj(scaled.value, MPFR_RNDN);
  long biased = exponent - 1 + kBias;
  if (biased <= 0) {
    significand >>= 1 - biased;  // exact: the subnormal has fewer bits
    biased = 0;
  }
  return {static_cast<std::uint16_t>(sign | biased), significand};
}

ExtendedEncoding Evaluate(ExtendedEncoding x, int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
  ExtendedRange range;
  Number in, out;
  Set(in.value, x);
  int ternary = function(out.value, in.value, MPFR_RNDN);
  ternary = mpfr_check_range(out.value, ternary, MPFR_RNDN);
  mpfr_subnormalize(out.value, ternary, MPFR_RNDN);
  return Get(out.value);
}

// The fast path: the function to about 115 bits with 128-bit integers,
// rounded to 64 bits when the error bound cannot straddle a halfway point
// between two extended numbers (Ziv's test), else MPFR decides. Either way the
// result is the correctly rounded one, so its bits are the same everywhere.

using U128 = unsigned __int128;
using S128 = __int128;

// The 256-bit product a × b as its high and low halves. Inlined: the
// series call it once per term.
[[gnu::always_inline]] inline void Multiply(U128 a, U128 b, U128& high, U128& low) {
  const std::uint64_t a1 = static_cast<std::uint64_t>(a >> 64), a0 = static_cast<std::uint64_t>(a);
  const std::uint64_t b1 = static_cast<std::uint64_t>(b >> 64), b0 = static_cast<std::uint64_t>(b);
  const U128 p00 = static_cast<U128>(a0) * b0, p01 = static_cast<U128>(a0) * b1;
  const U128 p10 = static_cast<U128>(a1) * b0, p11 = static_cast<U128>(a1) * b1;
  const U128 middle =
      (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  low = (middle << 64) | static_cast<std::uint64_t>(p00);
  high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
}

// (a × b) >> shift for 0 < shift < 256, assuming the result fits.
[[gnu::always_inline]] inline U128 MultiplyShift(U128 a, U128 b, int shift) {
  U128 high, low;
  Multiply(a, b, high, low);
  if (shift >= 128) return high >> (shift - 128);
  return (high << (128 - shift)) | (low >> shift);
}

// An approximation sig × 2^exponent (sig with bit 127 set) within `error`
// units of sig.
struct Approximation {
  bool negative;
  int exponent;
  U128 sig;
  U128 error;
};

Approximation Normalized(bool negative, int exponent, U128 high, U128 low, U128 error) {
  const int shift = high ? std::countl_zero(static_cast<std::uint64_t>(high >> 64)) +
                               (high >> 64 ? 0 : std::countl_zero(static_cast<std::uint64_t>(high)))
                         : 128;
  // shift < 128 here: the callers' values are far from zero.
  const U128 sig = shift == 0 ? high : (high << shift) | (low >> (128 - shift));
  return {negative, exponent - shift + 128, sig, error};
}

// The extended number nearest to the approximation, if the error bound
// decides it; the range is normal by the callers' choice of arguments.
bool RoundApproximation(const Approximation& a, ExtendedEncoding& out) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  const std::uint64_t rest = static_cast<std::uint64_t>(a.sig);
  const U128 distance = rest > kHalf ? rest - kHalf : kHalf - rest;
  if (distance <= a.error) return false;
  std::uint64_t significand = static_cast<std::uint64_t>(a.sig >> 64);
  int exponent = a.exponent + 64;
  if (rest > kHalf && ++significand == 0) {
    significand = kHalf;
    ++exponent;
  }
  const int biased = exponent + 63 + kBias;
  out = {static_cast<std::uint16_t>((a.negative ? 0x8000 : 0) | biased), significand};
  return true;
}

// round(v × 2^shift) as a signed 128-bit integer (|result| < 2^127).
S128 FixedPoint(const mpfr_t v, int shift) {
  mpfr_t scaled;
  mpfr_init2(scaled, 256);
  mpfr_mul_2si(scaled, v, shift, MPFR_RNDN);
  mpz_t z;
  mpz_init(z);
  mpfr_get_z(z, scaled, MPFR_RNDN);
  // Limb by limb: a limb has 64 bits on x86-64 and arm64, 32 in WebAssembly.
  U128 magnitude = 0;
  for (int i = static_cast<int>(mpz_size(z)) - 1; i >= 0; --i) {
    magnitude = (magnitude << GMP_NUMB_BITS) | mpz_getlimbn(z, i);
  }
  const S128 result = mpz_sgn(z) < 0 ? -static_cast<S128>(magnitude) : static_cast<S128>(magnitude);
  mpz_clear(z);
  mpfr_clear(scaled);
  return result;
}

constexpr int kLnFraction = 112;      // fixed point of the logarithm's sum
constexpr int kSeriesFraction = 124;  // of the logarithm's series
constexpr int kExpFraction = 126;     // of the reduced exponential argument
constexpr int kFirstLnIndex = 90, kLastLnIndex = 182;
constexpr int kLnSeriesTerms = 12, kExpSeriesTerms = 14;
constexpr int kFirstFullTerm = 4;     // of the logarithm's series, see FastLn
constexpr int kFirstFullExpTerm = 8;  // of the exponential's series, see FastExp

// The reciprocal of j / 128 to 24 bits: exact products with it.
std::uint64_t Reciprocal(int j) { return ((std::uint64_t{1} << 31) + j / 2) / j; }

struct Tables {
  S128 ln2_high;  // ln 2 × 2^112, then the next 64 bits
  std::uint64_t ln2_low;
  S128 ln_reciprocal[kLastLnIndex + 1];             // ln(Reciprocal(j) / 2^24) × 2^112
  std::uint64_t reciprocal[kLastLnIndex + 1];       // Reciprocal(j): a division costs more
  U128 inverse[kLnSeriesTerms + 1];                 // 2^124 / (n + 1)
  std::uint64_t short_inverse[kLnSeriesTerms + 1];  // 2^64 / (n + 1), for n >= 1
  U128 ln2_over_256;                                // ln 2 / 256 × 2^126, then 64 more bits
  std::uint64_t ln2_over_256_low;
  U128 power_of_two[256];                                      // 2^(j / 256) × 2^127
  U128 inverse_factorial[kExpSeriesTerms + 1];                 // 2^126 / n!
  std::uint64_t short_inverse_factorial[kExpSeriesTerms + 1];  // 2^64 / n!, for n >= 2
};

const Tables& GetTables() {
  static const Tables tables = [] {
    Tables t{};
    mpfr_t v, w;
    mpfr_init2(v, 256);
    mpfr_init2(w, 256);
    mpfr_const_log2(v, MPFR_RNDN);
    mpfr_mul_2si(w, v, kLnFraction, MPFR_RNDN);
    mpfr_floor(w, w);
    t.ln2_high = FixedPoint(w, 0);
    mpfr_mul_2si(w, v, kLnFraction, MPFR_RNDN);
    mpfr_frac(w, w, MPFR_RNDN);
    t.ln2_low = static_cast<std::uint64_t>(FixedPoint(w, 64));
    mpfr_mul_2si(w, v, kExpFraction - 8, MPFR_RNDN);
    mpfr_floor(w, w);
    t.ln2_over_256 = static_cast<U128>(FixedPoint(w, 0));
    mpfr_mul_2si(w, v, kExpFraction - 8, MPFR_RNDN);
    mpfr_frac(w, w, MPFR_RNDN);
    t.ln2_over_256_low = static_cast<std::uint64_t>(FixedPoint(w, 64));
    for (int j = kFirstLnIndex; j <= kLastLnIndex; ++j) {
      t.reciprocal[j] = Reciprocal(j);
      mpfr_set_ui_2exp(v, Reciprocal(j), -24, MPFR_RNDN);
      mpfr_log(v, v, MPFR_RNDN);
      t.ln_reciprocal[j] = FixedPoint(v, kLnFraction);
    }
    for (int j = 0; j < 256; ++j) {
      mpfr_set_si_2exp(v, j, -8, MPFR_RNDN);
      mpfr_exp2(v, v, MPFR_RNDN);
      t.power_of_two[j] = static_cast<U128>(FixedPoint(v, 127));
    }
    mpfr_clear(v);
    mpfr_clear(w);
    for (int n = 0; n <= kLnSeriesTerms; ++n) {
      t.inverse[n] = (U128{1} << kSeriesFraction) / (n + 1);
      t.short_inverse[n] = n == 0 ? 0 : static_cast<std::uint64_t>((U128{1} << 64) / (n + 1));
    }
    U128 factorial = 1;
    for (int n = 0; n <= kExpSeriesTerms; ++n) {
      if (n > 1) factorial *= n;
      t.inverse_factorial[n] = (U128{1} << kExpFraction) / factorial;
      t.short_inverse_factorial[n] =
          n < 2 ? 0 : static_cast<std::uint64_t>((U128{1} << 64) / factorial);
    }
    return t;
  }();
  return tables;
}

// x = s × 2^e with the leading bit of s at 63, for x finite and not zero.
struct Parts {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Parts Split(ExtendedEncoding x) {
  const int biased = x.sign_exponent & 0x7FFF;
  const int shift = std::countl_zero(x.significand);
  return {(x.sign_exponent & 0x8000) != 0, (biased == 0 ? 1 : biased) - kBias - 63 - shift,
          x.significand << shift};
}

// ln x = k ln 2 - ln r + ln(1 + t) with m = x / 2^k in [0.707, 1.414], r the
// table's reciprocal of m to 8 bits and 1 + t = m r exactly, |t| < 2^-7.4.
bool FastLn(ExtendedEncoding x, ExtendedEncoding& out) {
  const Tables& tables = GetTables();
  const Parts p = Split(x);
  int k = p.exponent + 63;
  int denominator_bits = 63;  // m = s / 2^63, or s / 2^64 above the square root of 2
  if (p.significand > 0xB504F333F9DE6484u) {
    denominator_bits = 64;
    ++k;
  }
  const int j =
      static_cast<int>((static_cast<U128>(p.significand) + (U128{1} << (denominator_bits - 8))) >>
                       (denominator_bits - 7));
  // t = T / 2^(denominator_bits + 24), exact.
  const S128 t_scaled = static_cast<S128>(static_cast<U128>(p.significand) * tables.reciprocal[j]) -
                        (S128{1} << (denominator_bits + 24));
  if (t_scaled == 0 && k == 0) {
    out = {0, 0};  // ln 1
    return true;
  }
  const bool t_negative = t_scaled < 0;
  const U128 t_magnitude = static_cast<U128>(t_negative ? -t_scaled : t_scaled);
  // P(t) = sum of (-t)^n / (n + 1), by Horner, in 2^-124 units; P > 0.
  const U128 t_series = t_magnitude << (kSeriesFraction - denominator_bits - 24);
  // The terms from t^kFirstFullTerm on weigh less than 2^-29.6 in P: their
  // part of the Horner scheme runs in 64-bit fixed point (2^-64 units, error
  // below 2.1 units), which adds less than 2^-92.5 to P (see the top of the
  // file).
  const auto t_short = static_cast<std::uint64_t>(t_series >> (kSeriesFraction - 64));
  std::uint64_t short_series = tables.short_inverse[kLnSeriesTerms];
  for (int n = kLnSeriesTerms - 1; n >= kFirstFullTerm; --n) {
    const auto product =
        static_cast<std::uint64_t>((static_cast<U128>(t_short) * short_series) >> 64);
    short_series =
        t_negative ? tables.short_inverse[n] + product : tables.short_inverse[n] - product;
  }
  U128 series = static_cast<U128>(short_series) << (kSeriesFraction - 64);
  for (int n = kFirstFullTerm - 1; n >= 0; --n) {
    const U128 product = MultiplyShift(t_series, series, kSeriesFraction);
    series = t_negative ? tables.inverse[n] + product : tables.inverse[n] - product;
  }
  const int t_shift = denominator_bits + 24 + kSeriesFraction;  // T × P × 2^-t_shift
  if (k == 0 && j == 128) {
    // ln x = t P(t), whatever its size: keep it relative. P is within 2^-92
    // of P(t) >= 0.99 (2^-91.9 relative).
    U128 high, low;
    Multiply(t_magnitude, series, high, low);
    return RoundApproximation(Normalized(t_negative, -t_shift, high, low, U128{1} << 36), out);
  }
  // Otherwise |ln x| > 2^-8.1: an absolute error below 2^14 units of 2^-112
  // (2^-98 relative) is enough.
  S128 sum = static_cast<S128>(k) * tables.ln2_high +
             ((static_cast<S128>(k) * tables.ln2_low) >> 64) - tables.ln_reciprocal[j];
  const S128 log1p = static_cast<S128>(MultiplyShift(t_magnitude, series, t_shift - kLnFraction));
  sum += t_negative ? -log1p : log1p;
  const bool negative = sum < 0;
  const U128 magnitude = static_cast<U128>(negative ? -sum : sum);
  const int shift = std::countl_zero(static_cast<std::uint64_t>(magnitude >> 64));
  return RoundApproximation(
      {negative, -kLnFraction - shift, magnitude << shift, U128{1} << (14 + shift)}, out);
}

// e^x = 2^q × 2^(j/256) × e^y with x = (256 q + j) ln 2 / 256 + y, |y| < 2^-8.4,
// for 2^-60 <= |x| <= 11355, where e^x is normal and not 1; e^0 is 1.
bool FastExp(ExtendedEncoding x, ExtendedEncoding& out) {
  if (x.significand == 0) {
    out = {0x3FFF, SoftExtended::kLeadingBit};  // e^0 = 1
    return true;
  }
  const Parts p = Split(x);
  const int binary_exponent = p.exponent + 63;  // 11355 is 0xB16C × 2^-2
  if (binary_exponent < -60 || binary_exponent > 13 ||
      (binary_exponent == 13 && p.significand > 0xB16C000000000000u)) {
    return false;
  }
  const Tables& tables = GetTables();
  // The nearest multiple of ln 2 / 256 (a double estimate is enough: only the
  // size of y depends on it), then y exactly modulo 2^128 in 2^-126 units.
  // The power of two 2^exponent (-123 .. -50 here) is built from its bits,
  // and the rounding is a truncation after an offset that keeps it
  // positive (|x| × 256 / ln 2 < 2^23): library calls cost more than the
  // rest of the reduction.
  const std::uint64_t power_bits = static_cast<std::uint64_t>(p.exponent + 1023) << 52;
  double power_of_two;
  std::memcpy(&power_of_two, &power_bits, sizeof power_of_two);
  const double estimate =
      static_cast<double>(static_cast<std::int64_t>(p.significand >> 1)) * 2 * power_of_two;
  const long long k =
      static_cast<long long>((p.negative ? -estimate : estimate) * (256 / 0.6931471805599453) +
                             0x1p23 + 0.5) -
      (1LL << 23);
  U128 x_fixed = static_cast<U128>(p.significand) << (p.exponent + kExpFraction);
  if (p.negative) x_fixed = 0 - x_fixed;
  const S128 k_wide = k;
  const U128 reduced = x_fixed - static_cast<U128>(k_wide) * tables.ln2_over_256 -
                       static_cast<U128>((k_wide * tables.ln2_over_256_low) >> 64);
  const S128 y = static_cast<S128>(reduced);
  const bool y_negative = y < 0;
  const U128 y_magnitude = static_cast<U128>(y_negative ? -y : y);
  // e^y = sum of y^n / n!, by Horner, in 2^-126 units.
  // The terms from y^kFirstFullExpTerm on weigh less than 2^-67: their part
  // of the Horner scheme runs in 64-bit fixed point (2^-64 units, error
  // below 2 units), which adds less than one unit of 2^-126 to the sum.
  const auto y_short = static_cast<std::uint64_t>(y_magnitude >> (kExpFraction - 64));
  std::uint64_t short_series = tables.short_inverse_factorial[kExpSeriesTerms];
  for (int n = kExpSeriesTerms - 1; n >= kFirstFullExpTerm; --n) {
    const auto product =
        static_cast<std::uint64_t>((static_cast<U128>(y_short) * short_series) >> 64);
    short_series = y_negative ? tables.short_inverse_factorial[n] - product
                              : tables.short_inverse_factorial[n] + product;
  }
  U128 series = static_cast<U128>(short_series) << (kExpFraction - 64);
  for (int n = kFirstFullExpTerm - 1; n >= 0; --n) {
    const U128 product = MultiplyShift(y_magnitude, series, kExpFraction);
    series =
        y_negative ? tables.inverse_factorial[n] - product : tables.inverse_factorial[n] + product;
  }
  const long long q = k >= 0 ? k / 256 : -((-k + 255) / 256);
  const int j = static_cast<int>(k - q * 256);
  U128 high, low;
  Multiply(tables.power_of_two[j], series, high, low);
  return RoundApproximation(
      Normalized(false, static_cast<int>(q) - 127 - kExpFraction, high, low, U128{1} << 10), out);
}

}  // namespace

ExtendedEncoding CorrectlyRoundedLn(ExtendedEncoding x) {
  ExtendedEncoding result;
  return FastLn(x, result) ? result : Evaluate(x, mpfr_log);
}

ExtendedEncoding CorrectlyRoundedExp(ExtendedEncoding x) {
  ExtendedEncoding result;
  return FastExp(x, result) ? result : Evaluate(x, mpfr_exp);
}

}  // namespace korva
