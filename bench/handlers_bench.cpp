// Every page handler on the calculation layer, timed from the texts of its
// boxes to the texts it writes back. Before each run the page's state is
// reset to the designed texts with the box named in the table set to 0, so
// that each run computes and writes (the copy is part of the time). A
// summary prints each handler's time in microseconds against 1 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/calculator.h"

namespace {

using korva::calc::Calculator;

// What each handler's run starts from, beyond the designed texts: the box
// that holds 0 so that a solving handler computes, or the pick it needs.
const std::map<std::string, std::function<void(Calculator&)>> kPreparations = {
    {"SolveGasLaw", [](Calculator& c) { c.gasLaw.pressureText = "0"; }},
    {"SolveReducedDistance", [](Calculator& c) { c.tnt.radiusText = "0"; }},
    {"ComputeThermalFlux", [](Calculator& c) { c.thermalFlux.flux1Text = "0"; }},
    {"SolveMassConcentration", [](Calculator& c) { c.ph.massHydrogenText = "0"; }},
    {"ComputeLeakFlow", [](Calculator& c) { c.leak.leakKind = korva::calc::kLeakKinds[0].name; }},
    {"SolveCtaConcentration",
     [](Calculator& c) {
       c.leak.concentrationText = "0";
       c.leak.leakFlowText = "2";
       c.leak.ctaText = "3";
     }},
    {"SolveGasConcentration", [](Calculator& c) { c.conversions.ppmText = "0"; }},
};

long faults = 0;

void RunHandler(benchmark::State& state, const korva::calc::NamedHandler* handler) {
  Calculator prepared;
  prepared.shared.lastResult = korva::Extended(2);  // for the released-vapour row
  if (auto found = kPreparations.find(handler->name); found != kPreparations.end())
    found->second(prepared);
  const korva::calc::ShowWarning noWarning = [](const std::string&, const std::string&) {};
  Calculator calculator;
  faults = 0;
  for (auto _ : state) {
    calculator = prepared;
    try {
      handler->run(calculator, noWarning);
    } catch (const korva::Fault&) {
      ++faults;
    }
    benchmark::DoNotOptimize(calculator);
  }
  state.counters["faults"] = static_cast<double>(faults);
}

// Prints as usual, then each handler's time in microseconds.
class MicrosecondReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      // Real time per iteration, in the benchmark's unit (ns).
      times_[run.benchmark_name()] = run.GetAdjustedRealTime() / 1000.0;
    }
  }
  void PrintSummary() const {
    std::printf("\nhandler, box texts to written texts (target well under 1000 us):\n");
    double worst = 0;
    for (const auto& [name, us] : times_) {
      std::printf("  %-36s %8.2f us   %.4f of 1 ms\n", name.c_str(), us, us / 1000.0);
      worst = std::max(worst, us);
    }
    std::printf("  %-36s %8.2f us   %.4f of 1 ms\n", "slowest", worst, worst / 1000.0);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  for (const korva::calc::NamedHandler& handler : korva::calc::AllHandlers())
    benchmark::RegisterBenchmark(handler.name, RunHandler, &handler);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MicrosecondReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
