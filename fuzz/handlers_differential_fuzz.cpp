// Every page handler on the hardware and on the portable extended value side
// by side: the fuzz input is a script of typing, picks and clicks (see
// calc/handler_trace.h) replayed on both builds of the calculations, whose
// records must be identical to the bit.
#include <cstdint>
#include <cstdio>
#include <string>

#include "check.h"
#include "testing/trace_variants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  const std::string hardware = korva::calc::hardware_extended::TraceHandlers(script);
  const std::string portable = korva::calc::portable_extended::TraceHandlers(script);
  const std::string difference = korva::calc::testing::FirstDifference(hardware, portable);
  FUZZ_CHECK(difference.empty(), "%s", difference.c_str());
  return 0;
}
