// The page handlers' benchmarks for the Extended this file is built with:
// compiled once for each (see bench/CMakeLists.txt), so that one program
// times the hardware and the portable value side by side.
#include "handler_timings.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

#include "calc/calculator.h"

namespace korva::bench::inline KORVA_EXTENDED_VARIANT {

namespace {

using calc::Calculator;

// What each handler's run starts from, beyond the designed texts: the box
// that holds 0 so that a solving handler computes, or the pick it needs.
const std::map<std::string, std::function<void(Calculator&)>> kPreparations = {
    {"SolveGasLaw", [](Calculator& c) { c.gasLaw.pressureText = "0"; }},
    {"SolveReducedDistance", [](Calculator& c) { c.tnt.radiusText = "0"; }},
    {"ComputeThermalFlux", [](Calculator& c) { c.thermalFlux.flux1Text = "0"; }},
    {"SolveMassConcentration", [](Calculator& c) { c.ph.massHydrogenText = "0"; }},
    {"ComputeLeakFlow", [](Calculator& c) { c.leak.leakKind = calc::kLeakKinds[0].name; }},
    {"SolveCtaConcentration",
     [](Calculator& c) {
       c.leak.concentrationText = "0";
       c.leak.leakFlowText = "2";
       c.leak.ctaText = "3";
     }},
    {"SolveGasConcentration", [](Calculator& c) { c.conversions.ppmText = "0"; }},
};

void RunHandler(benchmark::State& state, const calc::NamedHandler* handler) {
  SetDecimalSeparator(',');
  Calculator prepared;
  prepared.shared.lastResult = Extended(2);  // for the released-vapour row
  if (auto found = kPreparations.find(handler->name); found != kPreparations.end())
    found->second(prepared);
  const calc::ShowWarning noWarning = [](const std::string&, const std::string&) {};
  Calculator calculator;
  long faults = 0;
  for (auto _ : state) {
    calculator = prepared;
    try {
      handler->run(calculator, noWarning);
    } catch (const Fault&) {
      ++faults;
    }
    benchmark::DoNotOptimize(calculator);
  }
  state.counters["faults"] = static_cast<double>(faults);
}

}  // namespace

std::vector<std::string> HandlerNames() {
  std::vector<std::string> names;
  for (const calc::NamedHandler& handler : calc::AllHandlers()) names.push_back(handler.name);
  return names;
}

void RegisterHandler(const std::string& name, const std::string& benchmark_name) {
  for (const calc::NamedHandler& handler : calc::AllHandlers()) {
    if (handler.name == name)
      benchmark::RegisterBenchmark(benchmark_name.c_str(), RunHandler, &handler);
  }
}

}  // namespace korva::bench::inline KORVA_EXTENDED_VARIANT
