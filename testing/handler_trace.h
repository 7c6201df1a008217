// Replays a script of user actions on a fresh calculator session and
// records what every calculation left behind, so that two builds of the
// calculations (on the hardware and on the portable extended value) can be
// compared bit for bit. Every box, label, choice and calculation is taken
// from the page descriptions, in page order.
//
// The script is read a byte at a time, each step an action and its operands;
// bytes missing at the end read as 0:
//   0, box, length, characters...  types a text into one of the entry boxes
//   1, calculation                 runs one of the calculations (click or exit)
//   2, option                      checks one of the option buttons
//   3, pick                        picks nothing or an item of one of the lists
// The record has one line per calculation run: its function's name, the
// fault's report (or nothing), the warning (or nothing), every text of every
// page, and the bits of every working value, the shared ones first. Numbers
// are read and written with the decimal comma.
#pragma once

#include <string>
#include <string_view>

#include "calc/session.h"

namespace korva::calc::inline KORVA_EXTENDED_VARIANT {

std::string TraceHandlers(std::string_view script);

// The designed names of what a script can reach, in page order.
struct ScriptTargets {
  std::vector<const char*> boxes;
  std::vector<const char*> labels;
  std::vector<const char*> calculations;  // the buttons and boxes that run one
  std::vector<const char*> options;
  std::vector<const ControlDescription*> lists;
};
const ScriptTargets& AllScriptTargets();

}  // namespace korva::calc::inline KORVA_EXTENDED_VARIANT
