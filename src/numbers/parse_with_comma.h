// Reads a number the program itself wrote with the decimal comma, such as a
// coefficient shown on a page, whatever the user's decimal separator.
//
//   ParseWithComma("3,1")  ->  3.1   (with "." or "," as the user's separator)
//
// Text the user typed is read with ParseNumber, in the user's convention.
#pragma once

#include <string_view>

#include "numbers/decimal_separator.h"
#include "numbers/parse_number.h"

namespace korva::inline KORVA_EXTENDED_VARIANT {

inline Extended ParseWithComma(std::string_view text) {
  ScopedDecimalSeparator comma(',');
  return ParseNumber(text);
}

}  // namespace korva::inline KORVA_EXTENDED_VARIANT
