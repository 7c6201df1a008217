// Side-by-side timings of the number texts against the C library on the same
// inputs: ParseNumber vs strtold, and each format operation vs the snprintf
// conversion closest to it. After the run a summary prints ours / libc per
// pair.
//
// The inputs are singles spread over the magnitudes a calculator page sees
// (1e-6 .. 1e9, both signs), and as texts half short typed-like numbers
// ("8.314", "2270") and half FormatShort texts of those values (15 digits).
// The separator is '.' so that strtold in the C locale reads the same texts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "numbers/numbers.h"

namespace {

constexpr int kInputCount = 1024;

std::vector<long double> MakeValues() {
  std::mt19937 random(42);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-6, 9);
  std::vector<long double> values;
  for (int i = 0; i < kInputCount; ++i) {
    double v = mantissa(random);
    for (int e = exponent(random); e != 0; e += e > 0 ? -1 : 1) v = e > 0 ? v * 10 : v / 10;
    if (random() % 2) v = -v;
    values.push_back(static_cast<float>(v));
  }
  return values;
}

std::vector<std::string> MakeTexts(const std::vector<long double>& values) {
  korva::ScopedDecimalSeparator point('.');
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < values.size(); ++i) {
    texts.push_back(i % 2 ? korva::FormatShort(values[i])
                          : korva::FormatGeneral(values[i], 2 + static_cast<int>(i % 5), 0));
  }
  return texts;
}

const std::vector<long double>& Values() {
  static const std::vector<long double> values = MakeValues();
  return values;
}

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = MakeTexts(Values());
  return texts;
}

template <typename Format>
void RunOverValues(benchmark::State& state, Format format) {
  korva::ScopedDecimalSeparator point('.');
  const auto& values = Values();
  for (auto _ : state) {
    for (long double x : values) format(x);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

void Ours_ParseNumber(benchmark::State& state) {
  korva::ScopedDecimalSeparator point('.');
  const auto& texts = Texts();
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(korva::ParseNumber(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

void Libc_strtold(benchmark::State& state) {
  const auto& texts = Texts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

void Ours_FormatShort(benchmark::State& state) {
  RunOverValues(state, [](long double x) { benchmark::DoNotOptimize(korva::FormatShort(x)); });
}

void Libc_snprintf_15Lg(benchmark::State& state) {
  RunOverValues(state, [](long double x) {
    char buffer[64];
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15Lg", x));
    benchmark::DoNotOptimize(buffer);
  });
}

void Ours_FormatFixed_6_3(benchmark::State& state) {
  RunOverValues(state, [](long double x) { benchmark::DoNotOptimize(korva::FormatFixed(x, 6, 3)); });
}

void Libc_snprintf_Lf_3(benchmark::State& state) {
  RunOverValues(state, [](long double x) {
    char buffer[64];
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.*Lf", 3, x));
    benchmark::DoNotOptimize(buffer);
  });
}

void Ours_FormatExponent_6_4(benchmark::State& state) {
  RunOverValues(state,
                [](long double x) { benchmark::DoNotOptimize(korva::FormatExponent(x, 6, 4)); });
}

void Libc_snprintf_Le_5(benchmark::State& state) {
  RunOverValues(state, [](long double x) {
    char buffer[64];
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.*Le", 5, x));
    benchmark::DoNotOptimize(buffer);
  });
}

BENCHMARK(Ours_ParseNumber);
BENCHMARK(Libc_strtold);
BENCHMARK(Ours_FormatShort);
BENCHMARK(Libc_snprintf_15Lg);
BENCHMARK(Ours_FormatFixed_6_3);
BENCHMARK(Libc_snprintf_Lf_3);
BENCHMARK(Ours_FormatExponent_6_4);
BENCHMARK(Libc_snprintf_Le_5);

// Prints as usual and keeps each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
  }

  void PrintRatios() const {
    const char* const pairs[][2] = {
        {"Ours_ParseNumber", "Libc_strtold"},
        {"Ours_FormatShort", "Libc_snprintf_15Lg"},
        {"Ours_FormatFixed_6_3", "Libc_snprintf_Lf_3"},
        {"Ours_FormatExponent_6_4", "Libc_snprintf_Le_5"},
    };
    std::printf("\nours / libc (target <= 0.50):\n");
    for (const auto& [ours, libc] : pairs) {
      const auto o = times_.find(ours);
      const auto l = times_.find(libc);
      if (o == times_.end() || l == times_.end()) continue;
      std::printf("  %-24s / %-20s %5.3f  (%.1f ns vs %.1f ns per value)\n", ours, libc,
                  o->second / l->second, o->second / kInputCount * 1.0,
                  l->second / kInputCount * 1.0);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
