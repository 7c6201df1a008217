// Ln and Exp are the values nearest to the exact logarithm and exponential:
// checked against GNU MPFR at 256 bits, rounded once more to 64 bits
// (normal results only; the library's subnormal and overflowing results come
// from MPFR's own range handling, checked at the edges below).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "mpfr_reference.h"
#include "numbers/extended.h"

namespace korva {
namespace {

using testing::Reference;

void ExpectCorrectlyRounded(testing::Function function, Extended (*ours)(Extended), Extended x,
                            const char* name) {
  const ExtendedEncoding expected = Reference(function, x.Encoding());
  const ExtendedEncoding actual = ours(x).Encoding();
  EXPECT_EQ(actual, expected) << name << " of " << std::hex << x.Encoding().sign_exponent << ":"
                              << x.Encoding().significand << " gives " << actual.sign_exponent
                              << ":" << actual.significand << ", nearest is "
                              << expected.sign_exponent << ":" << expected.significand;
}

Extended LnOf(Extended x) { return Ln(x); }
Extended ExpOf(Extended x) { return Exp(x); }

// The cube roots of the TNT page go through these logarithms.
TEST(CorrectlyRoundedTest, LnOfThePageMassesIsTheNearestValue) {
  for (int mass : {1000, 8000, 2197, 10, 2, 3}) {
    ExpectCorrectlyRounded(mpfr_log, LnOf, Extended(mass), "ln");
  }
#ifdef KORVA_HAS_HARDWARE_EXTENDED
  // The C library's logl is one unit above for these three.
  for (long double mass : {1000.0L, 8000.0L, 2197.0L}) {
    EXPECT_EQ(Ln(mass).ToLongDouble(), std::nextafter(std::log(mass), 0.0L)) << mass;
  }
#endif
}

// Random arguments over the whole range, and near 1 for ln and near 0 for
// exp, where the results are small and the fast path works relatively.
TEST(CorrectlyRoundedTest, LnAndExpOfRandomValuesAreTheNearestValues) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t significand = random() | SoftExtended::kLeadingBit;
    auto ln_exponent = static_cast<std::uint16_t>(1 + random() % 0x7FFD);
    if (i % 3 == 1) {  // just above 1
      ln_exponent = 0x3FFF;
      significand = SoftExtended::kLeadingBit | (random() >> (random() % 63 + 1));
    } else if (i % 3 == 2) {  // just below 1
      ln_exponent = 0x3FFE;
      significand = ~std::uint64_t{0} - (random() >> (random() % 63 + 1));
    }
    ExpectCorrectlyRounded(mpfr_log, LnOf, Extended::FromEncoding(ln_exponent, significand), "ln");
    // 2^-70 <= |x| < 8192 keeps e^x normal; the sign is random.
    const auto exp_exponent =
        static_cast<std::uint16_t>((random() % 2 ? 0x8000 : 0) | (0x3FFF - 70 + random() % 83));
    ExpectCorrectlyRounded(
        mpfr_exp, ExpOf, Extended::FromEncoding(exp_exponent, random() | SoftExtended::kLeadingBit),
        "exp");
  }
}

TEST(CorrectlyRoundedTest, ExpAtTheEdgesOfTheRange) {
  EXPECT_EQ(Exp(-11355).Encoding().sign_exponent,
            0x0001);  // still normal, 2^-16382 is about e^-11355.1
  const ExtendedEncoding subnormal = Exp(-11380).Encoding();
  EXPECT_EQ(subnormal.sign_exponent, 0);
  EXPECT_NE(subnormal.significand, 0u);
  EXPECT_EQ(Exp(-11500).Encoding(), (ExtendedEncoding{0, 0}));
  EXPECT_EQ(Exp(11356).Encoding().sign_exponent, 0x7FFE);
  EXPECT_THROW(Exp(11357), Overflow);
  EXPECT_EQ(Exp(0).Encoding(), Extended(1).Encoding());
  EXPECT_EQ(Ln(1).Encoding(), (ExtendedEncoding{0, 0}));
}

}  // namespace
}  // namespace korva
