// Every page handler of a real main window (Qt's offscreen platform), timed
// from the click (or the box's exit) to the written text, the dispatch
// point included. Before each click the first box of the button's group is
// set to 0, outside the timing, so that the click computes and writes. A
// summary prints each handler's time in microseconds against 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/application.h"
#include "platform/style.h"

namespace {

using korva::MainWindow;

MainWindow* form = nullptr;
long faults = 0;

// The first box of the button's group that, set to 0, makes the click
// compute and write without a fault; null when none does (the click then
// runs on the designed texts). Restores the texts it tried.
korva::EntryBox* BoxToZero(korva::Button* button) {
  const auto edits = button->parentWidget()->findChildren<korva::EntryBox*>();
  std::vector<std::string> designed;
  for (korva::EntryBox* edit : edits) designed.push_back(edit->Text());
  auto restore = [&] {
    for (int i = 0; i < edits.size(); ++i) edits[i]->SetText(designed[i]);
  };
  for (korva::EntryBox* edit : edits) {
    edit->SetText("0");
    faults = 0;
    button->click();
    restore();
    if (faults == 0) return edit;
  }
  return nullptr;
}

void ClickButton(benchmark::State& state, korva::Button* button) {
  korva::EntryBox* zeroed = BoxToZero(button);
  const std::string designed = zeroed ? zeroed->Text() : "";
  faults = 0;
  for (auto _ : state) {
    if (zeroed) {
      state.PauseTiming();
      zeroed->SetText("0");
      state.ResumeTiming();
    }
    button->click();
  }
  if (zeroed) zeroed->SetText(designed);
  state.counters["faults"] = static_cast<double>(faults);
}

void LeaveBox(benchmark::State& state, korva::EntryBox* edit) {
  faults = 0;
  for (auto _ : state) korva::platform::application->Dispatch(edit->OnExit);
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
    std::printf("\nhandler, click to written text (target well under 1000 us):\n");
    double worst = 0;
    for (const auto& [name, us] : times_) {
      std::printf("  %-28s %8.1f us   %.4f of 1 ms\n", name.c_str(), us, us / 1000.0);
      worst = std::max(worst, us);
    }
    std::printf("  slowest                      %8.1f us   %.4f of 1 ms\n", worst, worst / 1000.0);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  korva::platform::InstallWindowStyle(app);
  korva::platform::Application application;
  application.SetTitle("KORVA");
  application.SetExceptionHook([](const std::string&) { ++faults; });
  application.SetMessageBoxHook(
      [](const std::string&, const std::string&, korva::platform::MessageIcon) {});
  korva::SetDecimalSeparator(',');
  MainWindow window;
  form = &window;
  // A flow needs a kind of leak: pick the first of each list.
  for (korva::DropDownList* combo : window.findChildren<korva::DropDownList*>()) combo->setCurrentIndex(0);

  for (korva::Button* button : window.findChildren<korva::Button*>()) {
    if (!button->OnClick) continue;
    benchmark::RegisterBenchmark((button->objectName().toStdString() + "Click").c_str(),
                                 ClickButton, button);
  }
  for (korva::EntryBox* edit : window.findChildren<korva::EntryBox*>()) {
    if (!edit->OnExit) continue;
    benchmark::RegisterBenchmark((edit->objectName().toStdString() + "Exit").c_str(), LeaveBox,
                                 edit);
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MicrosecondReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
