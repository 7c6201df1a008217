// The line format of a day file: every byte of every text comes back, and a
// line cut short or damaged is set aside without harming the others.
#include "journal/day_file.h"

#include <algorithm>
#include <cstdio>

#include "journal_fixture.h"

namespace korva::journal {
namespace {

using testing::FaultEntry;
using testing::ResultEntry;
using testing::WarningEntry;

TEST(DayFile, EveryByteOfEveryTextComesBack) {
  Entry odd = FaultEntry();
  odd.read.push_back({"\x01\x1f\x7f", std::string("nul\0byte", 8)});
  odd.wrote.push_back({"\\x41\\", "\r\n\t\\t"});
  odd.warning = "K1 00000000 \n";
  const std::vector<Entry> entries = {ResultEntry(), WarningEntry(), odd, Entry{}};
  std::string file;
  for (const Entry& entry : entries) file += EncodeLine(entry);

  const DayFileContents contents = DecodeDayFile(file);
  EXPECT_EQ(contents.entries, entries);
  EXPECT_TRUE(contents.setAside.empty());
  // One line per entry, whatever the texts hold.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 4);
}

TEST(DayFile, KnownLine) {
  EXPECT_EQ(
      EncodeLine(Entry{"2026-12-16", "14:07:30", "pH", "pH", {{"pH", "a\tb"}}, {}, "", "E"}),
      "K1 " +
          [] {
            char crc[9];
            std::snprintf(crc, sizeof crc, "%08x",
                          Crc32("2026-12-16\t14:07:30\tpH\tpH\t\tE\t1\tpH\ta\\tb"));
            return std::string(crc);
          }() +
          " 2026-12-16\t14:07:30\tpH\tpH\t\tE\t1\tpH\ta\\tb\n");
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);  // the check value of CRC-32
}

// A write cut short at any byte leaves a last line that is set aside; the
// whole lines before it all come back.
TEST(DayFile, LastLineCutShortAtAnyByteIsSetAside) {
  const std::string whole = EncodeLine(ResultEntry()) + EncodeLine(WarningEntry());
  const std::string last = EncodeLine(FaultEntry());
  for (std::size_t length = 1; length < last.size(); ++length) {
    const DayFileContents contents = DecodeDayFile(whole + last.substr(0, length));
    ASSERT_EQ(contents.entries, (std::vector<Entry>{ResultEntry(), WarningEntry()})) << length;
    ASSERT_EQ(contents.setAside, std::vector<std::string>{last.substr(0, length)});
  }
}

// A damaged line in the middle (a changed byte, zeros left by a power
// failure, a cut line ended later) harms neither its neighbours.
TEST(DayFile, DamagedLineAmongWholeOnesIsSetAside) {
  const std::string before = EncodeLine(ResultEntry());
  const std::string after = EncodeLine(FaultEntry());
  std::string changed = EncodeLine(WarningEntry());
  changed[40] ^= 0x01;
  const std::string damaged[] = {changed, std::string(512, '\0') + "\n",
                                 EncodeLine(WarningEntry()).substr(0, 30) + "\n", "K1 zz\n"};
  for (const std::string& line : damaged) {
    const DayFileContents contents = DecodeDayFile(before + line + after);
    EXPECT_EQ(contents.entries, (std::vector<Entry>{ResultEntry(), FaultEntry()}));
    EXPECT_EQ(contents.setAside.size(), 1u);
  }
}

}  // namespace
}  // namespace korva::journal
