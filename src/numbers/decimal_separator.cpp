#include "numbers/decimal_separator.h"

#include <cstdlib>

namespace korva {

namespace {

// Changed only between events, on the one GUI thread.
char g_decimal_separator = '.';

}  // namespace

char DecimalSeparator() { return g_decimal_separator; }

void SetDecimalSeparator(char separator) { g_decimal_separator = separator; }

char DecimalSeparatorFromLocaleText(std::string_view utf8) {
  if (utf8.size() == 1 && static_cast<unsigned char>(utf8[0]) < 0x80) {
    return utf8[0];
  }
  return '.';
}

std::string LocaleNameFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "";
}

}  // namespace korva
