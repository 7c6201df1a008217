// The handler trace of both builds of the calculations, declared side by
// side: calc/handler_trace.h can only be included for one of them.
#pragma once

#include <string>
#include <string_view>

namespace korva::calc {
inline namespace hardware_extended {
std::string TraceHandlers(std::string_view script);
}
inline namespace portable_extended {
std::string TraceHandlers(std::string_view script);
}
}  // namespace korva::calc

namespace korva::calc::testing {

// The first line where two traces differ, both versions, or "" when equal.
inline std::string FirstDifference(const std::string& hardware, const std::string& portable) {
  if (hardware == portable) return "";
  std::size_t start = 0;
  while (start < hardware.size() && start < portable.size()) {
    const std::size_t end_h = hardware.find('\n', start);
    const std::size_t end_p = portable.find('\n', start);
    if (hardware.compare(start, end_h - start, portable, start, end_p - start) != 0)
      return "hardware: " + hardware.substr(start, end_h - start) +
             "\nportable: " + portable.substr(start, end_p - start);
    start = end_h + 1;
  }
  return "one trace is longer";
}

}  // namespace korva::calc::testing
