#include "numbers/digit_record.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "numbers/power_of_ten.h"

namespace korva {

namespace {

// The binary exponent e of a normal extended number (2^e <= |x| < 2^(e+1)),
// read from its sign-and-exponent word.
int BinaryExponent(long double x) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof bytes);
  const int biased = (bytes[9] & 0x7F) << 8 | bytes[8];
  return biased - 16383;
}

// Nearest integer, ties to even, of v >= 0. Below 2^63 adding 2^63 leaves a
// unit in the last place of 1, so the hardware's rounding of the sum is the
// rounding to an integer; from 2^63 on every extended number is an integer.
long double RoundToInteger(long double v) {
  constexpr long double kTwoTo63 = 0x1p63L;
  if (v >= kTwoTo63) return v;
  const long double sum = v + kTwoTo63;
  return sum - kTwoTo63;
}

// An integer-valued 0 <= v < 2^63 as an integer. The store needs no rounding,
// so it runs in the current rounding mode; the plain cast would switch the
// unit to truncation and back, which costs more than the rest of the record.
std::uint64_t ExactInteger(long double v) {
  std::int64_t result;
  asm("fistpll %0" : "=m"(result) : "t"(v) : "st");
  return static_cast<std::uint64_t>(result);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

// Writes value < 10^9 as exactly 9 digits.
void WriteNineDigits(std::uint32_t value, char* out) {
  out[8] = static_cast<char>('0' + value % 10);
  value /= 10;
  for (int i = 6; i >= 0; i -= 2) {
    std::memcpy(out + i, kDigitPairs + 2 * (value % 100), 2);
    value /= 100;
  }
}

}  // namespace

DigitRecord MakeDigitRecord(long double x, int precision, int decimals) {
  DigitRecord record;
  if (std::isnan(x)) {
    record.exponent = DigitRecord::kNotANumber;
    return record;
  }
  if (std::isinf(x)) {
    record.exponent = DigitRecord::kInfinity;
    return record;
  }
  const long double magnitude = std::fabs(x);
  if (magnitude < LDBL_MIN) return record;  // zero and the subnormals

  // 19728 / 65536 is just below log10(2): the estimate is the exponent of
  // |x| or one less, and the scaled value then reaches 10^18.
  int exponent = ((BinaryExponent(magnitude) * 19728) >> 16) + 1;
  long double integer =
      RoundToInteger(power_of_ten::ScaleByPowerOfTen(magnitude, 18 - exponent));
  if (integer >= 1e18L) {
    integer = RoundToInteger(integer / 10);
    ++exponent;
    if (integer >= 1e18L) {
      // Only a value a few units below a power of ten gets here: the second
      // rounding reached 10^18 itself, whose leading digits are "1000...".
      integer = 1e17L;
      ++exponent;
    }
  }
  const std::uint64_t value = ExactInteger(integer);
  WriteNineDigits(static_cast<std::uint32_t>(value / 1000000000), record.digits);
  WriteNineDigits(static_cast<std::uint32_t>(value % 1000000000), record.digits + 9);

  long long cut = static_cast<long long>(exponent) + decimals;
  if (cut < 0) return record;  // rounded away: zero, without a sign
  if (cut > precision) cut = precision;

  int count = 18;
  if (cut < 18) {
    count = static_cast<int>(cut);
    if (record.digits[count] >= '5') {
      int i = count - 1;
      while (i >= 0 && record.digits[i] == '9') --i;
      if (i < 0) {  // 999... carried out of the first digit
        record.digits[0] = '1';
        count = 1;
        ++exponent;
      } else {
        ++record.digits[i];
        count = i + 1;
      }
    }
  }
  while (count > 0 && record.digits[count - 1] == '0') --count;

  record.exponent = exponent;
  record.negative = std::signbit(x);
  record.digit_count = count;
  return record;
}

}  // namespace korva
