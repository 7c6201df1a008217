// Every calculation of the page descriptions, timed from the texts of its
// boxes to the texts it writes back. Before each run the calculator is
// reset to the designed texts with the box named in the table set to 0, so
// that each run computes and writes (the copy is part of the time). A
// summary prints each handler's time in microseconds against 1 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/page_description.h"
#include "calc/session.h"

namespace {

using korva::calc::CalculationDescription;
using korva::calc::Calculator;

// What each calculation's run starts from, beyond the designed texts: the
// box that holds 0 so that a solving calculation computes, or the pick it
// needs; by the designed name of what runs it.
const std::map<std::string, std::vector<std::pair<const char*, const char*>>> kPreparations = {
    {"Button1", {{"Edit1", "0"}}},
    {"Button4", {{"Edit10", "0"}}},
    {"Button6", {{"Edit15", "0"}}},
    {"Button7", {{"Edit23", "0"}}},
    {"Button10", {{"ComboBox2", korva::calc::kLeakKinds[0].name}}},
    {"Button11", {{"Edit33", "0"}, {"Edit34", "2"}, {"Edit35", "3"}}},
    {"Button12", {{"Edit40", "0"}}},
};

long faults = 0;

void RunHandler(benchmark::State& state, const char* control,
                const CalculationDescription* calculation) {
  Calculator prepared;
  prepared.shared().lastResult = korva::Extended(2);  // for the released-vapour row
  if (auto found = kPreparations.find(control); found != kPreparations.end())
    for (const auto& [name, text] : found->second)
      korva::calc::FindControl(name).control->text(prepared) = text;
  const korva::calc::CalculationContext context{',', [](const std::string&, const std::string&) {}};
  Calculator calculator;
  faults = 0;
  for (auto _ : state) {
    calculator = prepared;
    try {
      calculation->run(calculator, context);
    } catch (const korva::Fault&) {
      ++faults;
    }
    benchmark::DoNotOptimize(calculator);
  }
  state.counters["faults"] = static_cast<double>(faults);
}

// The same from the desktop's side: the texts set in a calculator session,
// the calculation run by the designed name of its button or box, and its
// outcome (what it read and changed) built, as every click and exit does.
void RunThroughSession(benchmark::State& state, const char* control) {
  korva::calc::Session prepared(',');
  prepared.calculator().shared().lastResult = korva::Extended(2);
  if (auto found = kPreparations.find(control); found != kPreparations.end())
    for (const auto& [name, text] : found->second)
      if (!prepared.SetText(name, text)) prepared.Pick(name, text);
  korva::calc::Session session(',');
  for (auto _ : state) {
    session = prepared;
    korva::calc::Outcome outcome = session.Run(control);
    benchmark::DoNotOptimize(outcome);
  }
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
  korva::calc::ForEachControl([](const auto&, const auto&, const auto& control) {
    if (control.runs)
      benchmark::RegisterBenchmark(control.runs->function, RunHandler, control.name,
                                   &*control.runs);
  });
  korva::calc::ForEachControl([](const auto&, const auto&, const auto& control) {
    if (control.runs)
      benchmark::RegisterBenchmark((std::string("session/") + control.runs->function).c_str(),
                                   RunThroughSession, control.name);
  });

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MicrosecondReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
