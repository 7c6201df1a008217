// Every page's state as one calculator holds them, and every handler by
// name: for tools that drive all the calculations without a window
// (the handler fuzzer, the handler benchmark, the differential tests).
#pragma once

#include <functional>
#include <vector>

#include "calc/concentration.h"
#include "calc/conversions.h"
#include "calc/fireball.h"
#include "calc/gas_law.h"
#include "calc/leak.h"
#include "calc/ph.h"
#include "calc/shared_values.h"
#include "calc/tnt.h"

namespace korva::calc {
#ifdef KORVA_PORTABLE_EXTENDED
inline namespace portable_extended {
#else
inline namespace hardware_extended {
#endif

struct Calculator {
  // The decimal separator every handler reads and writes numbers with.
  char separator = ',';
  SharedValues shared;
  GasLawState gasLaw;
  ConcentrationState concentration;
  TntState tnt;
  FireballState fireball;
  ThermalFluxState thermalFlux;
  PhState ph;
  LeakState leak;
  ConversionsState conversions;
};

struct NamedHandler {
  const char* name;  // the handler function's name
  std::function<void(Calculator&, const ShowWarning&)> run;
};

// Every button and exit handler of every page, in page order.
const std::vector<NamedHandler>& AllHandlers();

}  // namespace portable_extended or hardware_extended
}  // namespace korva::calc
