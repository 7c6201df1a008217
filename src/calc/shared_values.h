// What the pages of the calculator share: the values more than one page
// reads or writes, and the way a calculation warns the user.
//
// A page's calculation reads the texts of its entry boxes from its own
// state struct, computes, and writes its results back there as text. A
// fault ends the calculation at that step: what it wrote before stays.
#pragma once

#include <functional>
#include <string>

#include "numbers/numbers.h"

namespace korva::calc::inline KORVA_EXTENDED_VARIANT {

struct SharedValues {
  // The last value computed on any page; the released-vapour row of the
  // leak page takes its share of it.
  Single lastResult;
  // A molar mass in g/mol: the pH, leak and conversions pages use one.
  Single molarMass;
};

// Shows a warning (text and caption) and returns once the user has read it;
// the calculation then goes on.
using ShowWarning = std::function<void(const std::string& text, const std::string& caption)>;

}  // namespace korva::calc::inline KORVA_EXTENDED_VARIANT
