// Random sequences of typed texts, leak-kind and criterion picks and handler
// runs on every page's calculations, without a window. Properties, for
// every handler run:
//   - a fault is a calculation fault: one of the fault messages, or the
//     conversion error quoting a text the pages held before or after;
//   - reading the boxes into working values follows the box order: a fault
//     while reading (a text that is not a number, a value beyond the single
//     range) is the one raised, the working values read before it hold
//     what their boxes said, and it and those after it keep their values;
//   - a handler changes no working value but its own, and the last result
//     only when it is one of the handlers that store it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "check.h"

namespace {

using korva::Single;
using korva::calc::Calculator;
using korva::fuzz::Quoted;

Calculator calculator;

// One box a handler reads, and the working value it reads it into (null
// when it goes into none of its own).
struct Read {
  std::string* text;
  Single* value;
};

// What a handler reads into working values, in its order, and what else it
// may change.
struct HandlerModel {
  const char* name;  // as in calc::AllHandlers()
  std::vector<Read> reads;
  bool stores_last_result;
  bool writes_back;  // computed values go back into the working values
  std::vector<Single*> also_changes;
};

const std::vector<HandlerModel>& Models() {
  Calculator& c = calculator;
  Single* molar_mass = &c.shared.molarMass;
  static const std::vector<HandlerModel> models = {
      {"SolveGasLaw",
       {{&c.gasLaw.pressureText, &c.gasLaw.pressure},
        {&c.gasLaw.volumeText, &c.gasLaw.volume},
        {&c.gasLaw.molesText, &c.gasLaw.moles},
        {&c.gasLaw.temperatureText, &c.gasLaw.temperature}},
       true,
       false,
       {}},
      // An oxygen amount of 0 becomes 1.
      {"ComputeStoichiometricConcentration",
       {{&c.concentration.fuelMolesText, &c.concentration.fuelMoles},
        {&c.concentration.oxygenMolesText, &c.concentration.oxygenMoles}},
       true,
       true,
       {}},
      {"ComputeTntEquivalence",
       {{&c.tnt.yieldText, &c.tnt.yieldPercent},
        {&c.tnt.productMassText, &c.tnt.productMass},
        {&c.tnt.heatOfReactionText, &c.tnt.heatOfReaction}},
       true,
       false,
       {}},
      {"SolveReducedDistance",
       {{&c.tnt.radiusText, &c.tnt.radius},
        {&c.tnt.reducedDistanceText, &c.tnt.lambda},
        {&c.tnt.equivalentMassText, &c.tnt.equivalentMass}},
       true,
       false,
       {}},
      {"ComputeFireball",
       {},
       false,
       false,
       {&c.fireball.diameterCoefficient, &c.fireball.diameterExponent,
        &c.fireball.durationCoefficient, &c.fireball.durationExponent}},
      {"ComputeThermalFlux",
       {{&c.thermalFlux.flux1Text, &c.thermalFlux.flux1},
        {&c.thermalFlux.radius1Text, &c.thermalFlux.radius1},
        {&c.thermalFlux.flux2Text, &c.thermalFlux.flux2},
        {&c.thermalFlux.radius2Text, &c.thermalFlux.radius2}},
       true,
       false,
       {}},
      {"ConvertHydrogenToHydroxide",
       {{&c.ph.ionicHydrogenText, &c.ph.hydrogenConcentration}},
       false,
       false,
       {}},
      {"ConvertHydroxideToHydrogen",
       {{&c.ph.ionicHydroxideText, &c.ph.hydroxideConcentration}},
       false,
       false,
       {}},
      {"ConvertPhToConcentration", {{&c.ph.phText, &c.ph.negativePh}}, true, true, {}},
      {"ConvertConcentrationToPh",
       {{&c.ph.phHydrogenText, &c.ph.hydrogenConcentration}},
       true,
       false,
       {}},
      {"SolveMassConcentration",
       {{&c.ph.massHydrogenText, &c.ph.hydrogenConcentration},
        {&c.ph.massConcentrationText, &c.ph.massConcentration},
        {&c.ph.molarMassText, molar_mass}},
       false,
       true,
       {}},
      {"ComputeGasDensity",
       {{&c.leak.densityText, &c.leak.density},
        {&c.leak.molarMassText, molar_mass},
        {&c.leak.gasPercentText, &c.leak.gasShare}},
       false,
       true,
       {}},
      // The diameter goes into no working value of its own, only into the
      // hole's section.
      {"ComputeLeakFlow",
       {{&c.leak.holeDiameterText, nullptr},
        {&c.leak.fluidDensityText, &c.leak.fluidDensity},
        {&c.leak.pressureDropText, &c.leak.pressureDrop}},
       true,
       false,
       {&c.leak.dischargeCoefficient, &c.leak.holeSection}},
      // The percentage is stored as a share: read, scaled, then stored.
      {"ComputeReleasedVapour",
       {{&c.leak.releasedPercentText, nullptr}},
       false,
       true,
       {&c.leak.gasShare, &c.leak.flow}},
      {"SolveCtaConcentration",
       {{&c.leak.concentrationText, &c.leak.concentration},
        {&c.leak.leakFlowText, &c.leak.flow},
        {&c.leak.ctaText, &c.leak.cta}},
       false,
       true,
       {}},
      {"ConvertKelvinToCelsius", {{&c.conversions.kelvinText, nullptr}}, false, false, {}},
      {"ConvertCelsiusToKelvin", {{&c.conversions.celsiusText, nullptr}}, false, false, {}},
      {"ConvertCaloriesToJoules", {{&c.conversions.caloriesText, nullptr}}, false, false, {}},
      {"ConvertJoulesToCalories", {{&c.conversions.joulesText, nullptr}}, false, false, {}},
      {"ConvertPpmToPercent", {{&c.conversions.shareInPpmText, nullptr}}, false, false, {}},
      {"ConvertPercentToPpm", {{&c.conversions.shareInPercentText, nullptr}}, false, false, {}},
      {"SolveGasConcentration",
       {{&c.conversions.milligramsPerCubicMetreText, &c.conversions.milligramsPerCubicMetre},
        {&c.conversions.molarVolumeText, &c.conversions.molarVolume},
        {&c.conversions.molarMassText, molar_mass},
        {&c.conversions.ppmText, &c.conversions.ppm}},
       true,
       false,
       {}},
  };
  return models;
}

// Every text a user can type into, with its designed text.
std::vector<std::pair<std::string*, std::string>> typed_boxes;

std::vector<Single*> AllWorkingValues() {
  std::vector<Single*> all = {&calculator.shared.lastResult};
  for (const HandlerModel& model : Models()) {
    for (const Read& read : model.reads)
      if (read.value) all.push_back(read.value);
    for (Single* value : model.also_changes) all.push_back(value);
  }
  return all;
}

std::uint32_t Bits(Single s) {
  const float v = s.value();
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// The calculation faults, and the leak page's own for a flow without a kind.
const char* const kFaultMessages[] = {"Opération flottante incorrecte",
                                      "Division flottante par zéro", "Débordement flottant",
                                      korva::calc::kChooseLeakKind};

std::string ConversionMessage(const std::string& text) {
  return "'" + text + "' n'est pas une valeur flottante correcte";
}

std::set<std::string> TypedTexts() {
  std::set<std::string> texts;
  for (const auto& box : typed_boxes) texts.insert(*box.first);
  return texts;
}

std::string RandomText(FuzzedDataProvider& input) {
  if (input.ConsumeBool()) return input.ConsumeRandomLengthString(64);
  static const char kPieces[] = "0123456789,,,EE--+ .x";
  std::string text;
  const int length = input.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < length; ++i)
    text += kPieces[input.ConsumeIntegralInRange<std::size_t>(0, sizeof kPieces - 2)];
  return text;
}

// Runs one handler and checks the properties against the state before it.
void RunAndCheck(const korva::calc::NamedHandler& handler, const HandlerModel& model) {
  const std::vector<Single*> all = AllWorkingValues();
  std::vector<std::uint32_t> before;
  for (Single* value : all) before.push_back(Bits(*value));
  std::set<std::string> texts = TypedTexts();
  std::vector<std::string> read_texts;
  for (const Read& read : model.reads) read_texts.push_back(*read.text);

  std::string raised;
  bool faulted = false;
  try {
    handler.run(calculator, [](const std::string&, const std::string&) {});
  } catch (const korva::Fault& fault) {
    faulted = true;
    raised = fault.message();
  }
  const char* name = model.name;
  if (faulted) {
    bool known = false;
    for (const char* fault : kFaultMessages) known = known || raised == fault;
    for (const std::string& text : TypedTexts()) texts.insert(text);
    for (const std::string& text : texts) known = known || raised == ConversionMessage(text);
    FUZZ_CHECK(known, "%s raised %s", name, Quoted(raised).c_str());
  }

  // The reading phase, replayed on the texts as they were: each read's
  // stored value, and the first read that faults.
  auto before_of = [&](Single* value) {
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == value) return before[i];
    return 0u;
  };
  const std::size_t n = model.reads.size();
  std::vector<std::uint32_t> parsed(n, 0);
  std::size_t first_fault = n;
  std::string read_fault;
  for (std::size_t i = 0; i < n && first_fault == n; ++i) {
    try {
      // A read into no working value stays extended: only the single store
      // can overflow.
      const korva::Extended read = korva::ParseNumber(read_texts[i], calculator.separator);
      if (model.reads[i].value) {
        Single stored;
        stored = read;
        parsed[i] = Bits(stored);
      }
    } catch (const korva::Fault& f) {
      first_fault = i;
      read_fault = f.message();
    }
  }
  // A conversion error quotes its text, so it tells which read failed; an
  // overflow could also come from a computation between two reads.
  const bool raised_read_fault =
      first_fault < n && faulted && raised == read_fault && read_fault[0] == '\'';
  FUZZ_CHECK(first_fault == n || faulted, "%s: reading %s raised nothing", name,
             Quoted(read_texts[first_fault]).c_str());
  // The reads reached hold what their boxes said (unless the handler writes
  // computed values back); the first one not reached, and all after it,
  // keep their values. With the read fault raised, the reads reached are
  // exactly those before it; another fault may have stopped the handler
  // anywhere before.
  std::size_t reached = first_fault;
  if (!model.writes_back) {
    for (std::size_t i = 0; i < reached; ++i) {
      Single* value = model.reads[i].value;
      if (!value || Bits(*value) == parsed[i]) continue;
      FUZZ_CHECK(faulted && !raised_read_fault, "%s: read %s, holds %.9g", name,
                 Quoted(read_texts[i]).c_str(), value->value());
      reached = i;
      break;
    }
  }
  if (faulted && (raised_read_fault || !model.writes_back)) {
    for (std::size_t j = reached; j < n; ++j) {
      Single* later = model.reads[j].value;
      if (!later) continue;
      FUZZ_CHECK(Bits(*later) == before_of(later),
                 "%s: a fault after %zu reads changed the value read from %s", name, reached,
                 Quoted(read_texts[j]).c_str());
    }
  }
  // Nothing else changes: other pages' values, and the last result unless
  // stored.
  for (std::size_t k = 0; k < all.size(); ++k) {
    Single* value = all[k];
    bool own = false;
    for (const Read& read : model.reads) own = own || read.value == value;
    for (Single* other : model.also_changes) own = own || other == value;
    if (value == &calculator.shared.lastResult)
      own = model.stores_last_result && !raised_read_fault;
    if (!own) FUZZ_CHECK(Bits(*value) == before[k], "%s changed working value #%zu", name, k);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every box a handler reads is one the user can type into.
  std::set<std::string*> seen;
  for (const HandlerModel& model : Models())
    for (const Read& read : model.reads)
      if (seen.insert(read.text).second) typed_boxes.emplace_back(read.text, *read.text);
  for (std::string* box :
       {&calculator.fireball.massForDiameterText, &calculator.fireball.massForDurationText})
    if (seen.insert(box).second) typed_boxes.emplace_back(box, *box);
  const auto& handlers = korva::calc::AllHandlers();
  FUZZ_CHECK(handlers.size() == Models().size(), "%zu handlers, %zu models", handlers.size(),
             Models().size());
  for (std::size_t i = 0; i < handlers.size(); ++i)
    FUZZ_CHECK(std::strcmp(handlers[i].name, Models()[i].name) == 0, "model %zu is %s, not %s", i,
               Models()[i].name, handlers[i].name);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Every sequence starts from the designed texts; working values go on
  // from earlier sequences, as they would in a long session.
  for (auto& [box, designed] : typed_boxes) *box = designed;
  const auto& handlers = korva::calc::AllHandlers();
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
      case 0: {
        auto& box =
            typed_boxes[input.ConsumeIntegralInRange<std::size_t>(0, typed_boxes.size() - 1)];
        *box.first = RandomText(input);
        break;
      }
      case 1: {
        const std::size_t i = input.ConsumeIntegralInRange<std::size_t>(0, handlers.size() - 1);
        RunAndCheck(handlers[i], Models()[i]);
        break;
      }
      case 2:
        calculator.fireball.lethalCriterion = input.ConsumeBool();
        break;
      case 3: {
        // No kind picked, or one of the list's kinds.
        const auto& kinds = korva::calc::kLeakKinds;
        const int pick = input.ConsumeIntegralInRange<int>(-1, std::size(kinds) - 1);
        calculator.leak.leakKind = pick < 0 ? "" : kinds[pick].name;
        break;
      }
    }
  }
  return 0;
}
