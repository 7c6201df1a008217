// Replays a script of user actions on a fresh calculator and records what
// every handler left behind, so that two builds of the calculations (on the
// hardware and on the portable extended value) can be compared bit for bit.
//
// The script is read a byte at a time, each step an action and its operands;
// bytes missing at the end read as 0:
//   0, box, length, characters...  types a text into one of the boxes
//   1, handler                     runs one of AllHandlers()
//   2, b                           picks the fireball criterion (b & 1)
//   3, k                           picks no leak kind (k % 4 == 0) or a kind
// The record has one line per handler run: its name, the fault it raised
// (or nothing), every text of every page, and the bits of every working
// value, the shared ones first. Numbers are read and written with the
// decimal comma.
#pragma once

#include <string>
#include <string_view>

#include "calc/calculator.h"

namespace korva::calc::inline KORVA_EXTENDED_VARIANT {

std::string TraceHandlers(std::string_view script);

}  // namespace korva::calc::inline KORVA_EXTENDED_VARIANT
