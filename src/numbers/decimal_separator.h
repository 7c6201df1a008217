// The decimal separator shared by ParseNumber and the format operations.
//
// One process-wide character, '.' until set. The window layer reads the
// user's locale at start-up and after a change of the system settings, turns
// it into one character and calls SetDecimalSeparator; with the French
// settings it is ','.
#pragma once

#include <string>
#include <string_view>

namespace korva {

// The current separator.
char DecimalSeparator();

// Sets the separator for every later ParseNumber and format call.
void SetDecimalSeparator(char separator);

// The separator that a locale's decimal-point text stands for: the text itself
// when it is exactly one ASCII byte, otherwise '.' (a separator of more than
// one character, or an empty or non-ASCII one, cannot be used).
//   "," -> ','    "." -> '.'    "" -> '.'    "٫" (U+066B) -> '.'
char DecimalSeparatorFromLocaleText(std::string_view utf8);

// The name of the user's numeric locale: the first non-empty of the
// environment variables LC_ALL, LC_NUMERIC and LANG, or "" when all are unset
// or empty.
std::string LocaleNameFromEnvironment();

// Sets the separator for the life of the object and restores the previous one
// afterwards; for tests.
class ScopedDecimalSeparator {
 public:
  explicit ScopedDecimalSeparator(char separator) : previous_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~ScopedDecimalSeparator() { SetDecimalSeparator(previous_); }
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

 private:
  char previous_;
};

}  // namespace korva
