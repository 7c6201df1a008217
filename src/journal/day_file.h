// The line format of a day file of the journal: one entry per line,
//
//   K1 <crc> <field>\t<field>\t...\n
//
// where <crc> is the CRC-32 (IEEE 802.3) of the fields' bytes, as eight
// lowercase hexadecimal digits, and each field is escaped so that it holds
// no tab, line break or backslash ("\\", "\t", "\n", "\r"; any other byte
// below 0x20 as "\xHH"). The fields: date, time, page, what ran, warning,
// error report, the number of values read, then each value read and each
// value written as its name and its text.
//
// A line cut short (by a power failure, a full disk or a killed writer)
// lacks its newline or fails its CRC: reading sets it aside and goes on,
// so it never harms the entries before or after it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "journal/entry.h"

namespace korva::journal {

// The line of `entry`, newline included.
std::string EncodeLine(const Entry& entry);

struct DayFileContents {
  std::vector<Entry> entries;
  // Lines that are not whole entries (cut short or damaged), in order.
  std::vector<std::string> setAside;
};

// Reads every whole entry of a day file's bytes.
DayFileContents DecodeDayFile(std::string_view bytes);

std::uint32_t Crc32(std::string_view bytes);

}  // namespace korva::journal
