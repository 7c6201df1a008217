// GNU MPFR computes each function to 64 bits, correctly rounded; its exponent
// range is narrowed to the extended one for the call so that overflow,
// underflow and subnormals come out as the extended format has them.
#include "numbers/correctly_rounded.h"

#include <cstdint>
// mpfr.h declares its uintmax_t functions only after <stdint.h>.
#include <stdint.h>  // NOLINT
#include <mpfr.h>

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

ExtendedEncoding Evaluate(ExtendedEncoding x,
                          int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
  ExtendedRange range;
  Number in, out;
  Set(in.value, x);
  int ternary = function(out.value, in.value, MPFR_RNDN);
  ternary = mpfr_check_range(out.value, ternary, MPFR_RNDN);
  mpfr_subnormalize(out.value, ternary, MPFR_RNDN);
  return Get(out.value);
}

}  // namespace

ExtendedEncoding CorrectlyRoundedLn(ExtendedEncoding x) { return Evaluate(x, mpfr_log); }
ExtendedEncoding CorrectlyRoundedExp(ExtendedEncoding x) { return Evaluate(x, mpfr_exp); }

}  // namespace korva
