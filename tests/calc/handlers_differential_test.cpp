// Every page handler gives the same texts and working values, to the bit,
// on the hardware and on the portable extended value: random scripts of
// typing, picks and clicks replayed on both builds of the calculations. The
// libFuzzer target fuzz/handlers_differential_fuzz.cpp explores further.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calc/handler_trace.h"

namespace korva::calc::testing {
namespace {

std::string Trace(bool portable, const std::string& script) {
  return portable ? TraceHandlersOnPortableExtended(script)
                  : TraceHandlersOnHardwareExtended(script);
}

TEST(HandlersOnBothExtendedValues, RandomScriptsGiveTheSameBits) {
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int run = 0; run < 3000; ++run) {
    std::string script(64 + run % 256, '\0');
    for (char& c : script) c = static_cast<char>(byte(random));
    const std::string hardware = Trace(false, script);
    ASSERT_EQ(FirstDifference(hardware, Trace(true, script)), "") << "script " << run;
  }
}

// Each handler once on the designed texts, then after 0 is typed into every
// box in turn: every solving branch of every page.
TEST(HandlersOnBothExtendedValues, EveryBranchOfEveryHandler) {
  std::string script;
  for (int kind = 1; kind <= 3; ++kind) {
    for (int box = 0; box < 45; ++box) {
      script += {3, static_cast<char>(kind)};         // a leak kind
      script += {0, static_cast<char>(box), 1, '0'};  // "0" into the box
      for (int handler = 0; handler < 22; ++handler) script += {1, static_cast<char>(handler)};
    }
  }
  const std::string hardware = Trace(false, script);
  EXPECT_GT(hardware.size(), 100000u);
  EXPECT_EQ(FirstDifference(hardware, Trace(true, script)), "");
}

}  // namespace
}  // namespace korva::calc::testing
