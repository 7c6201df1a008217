#include "calc/handler_trace.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace korva::calc {
#ifdef KORVA_PORTABLE_EXTENDED
inline namespace portable_extended {
#else
inline namespace hardware_extended {
#endif
namespace {

// Every text of every page: the boxes first (those a script types into),
// then the texts only handlers write.
std::vector<std::string*> Boxes(Calculator& c) {
  return {&c.gasLaw.pressureText,
          &c.gasLaw.volumeText,
          &c.gasLaw.molesText,
          &c.gasLaw.temperatureText,
          &c.concentration.fuelMolesText,
          &c.concentration.oxygenMolesText,
          &c.tnt.yieldText,
          &c.tnt.productMassText,
          &c.tnt.heatOfReactionText,
          &c.tnt.radiusText,
          &c.tnt.reducedDistanceText,
          &c.tnt.equivalentMassText,
          &c.fireball.massForDiameterText,
          &c.fireball.massForDurationText,
          &c.thermalFlux.flux1Text,
          &c.thermalFlux.radius1Text,
          &c.thermalFlux.flux2Text,
          &c.thermalFlux.radius2Text,
          &c.ph.ionicHydrogenText,
          &c.ph.ionicHydroxideText,
          &c.ph.phText,
          &c.ph.phHydrogenText,
          &c.ph.massHydrogenText,
          &c.ph.massConcentrationText,
          &c.ph.molarMassText,
          &c.leak.densityText,
          &c.leak.molarMassText,
          &c.leak.gasPercentText,
          &c.leak.holeDiameterText,
          &c.leak.fluidDensityText,
          &c.leak.pressureDropText,
          &c.leak.releasedPercentText,
          &c.leak.concentrationText,
          &c.leak.leakFlowText,
          &c.leak.ctaText,
          &c.conversions.kelvinText,
          &c.conversions.celsiusText,
          &c.conversions.caloriesText,
          &c.conversions.joulesText,
          &c.conversions.ppmText,
          &c.conversions.milligramsPerCubicMetreText,
          &c.conversions.molarVolumeText,
          &c.conversions.molarMassText,
          &c.conversions.shareInPpmText,
          &c.conversions.shareInPercentText};
}

std::vector<const std::string*> WrittenTexts(const Calculator& c) {
  return {&c.concentration.concentrationResult,
          &c.concentration.lowerExplosiveLimitResult,
          &c.concentration.flashPointPressureResult,
          &c.tnt.equivalentMassResult,
          &c.fireball.diameterCoefficientText,
          &c.fireball.diameterExponentText,
          &c.fireball.durationCoefficientText,
          &c.fireball.durationExponentText,
          &c.fireball.diameterResultText,
          &c.fireball.burningTimeResultText,
          &c.fireball.heightResultText,
          &c.leak.flowResult,
          &c.leak.massFlowFactor,
          &c.leak.releasedFlowResult};
}

std::vector<const Single*> WorkingValues(const Calculator& c) {
  return {&c.shared.lastResult,
          &c.shared.molarMass,
          &c.gasLaw.pressure,
          &c.gasLaw.volume,
          &c.gasLaw.moles,
          &c.gasLaw.temperature,
          &c.concentration.fuelMoles,
          &c.concentration.oxygenMoles,
          &c.tnt.yieldPercent,
          &c.tnt.productMass,
          &c.tnt.heatOfReaction,
          &c.tnt.radius,
          &c.tnt.lambda,
          &c.tnt.equivalentMass,
          &c.fireball.diameterCoefficient,
          &c.fireball.diameterExponent,
          &c.fireball.durationCoefficient,
          &c.fireball.durationExponent,
          &c.thermalFlux.flux1,
          &c.thermalFlux.radius1,
          &c.thermalFlux.flux2,
          &c.thermalFlux.radius2,
          &c.ph.hydrogenConcentration,
          &c.ph.hydroxideConcentration,
          &c.ph.negativePh,
          &c.ph.massConcentration,
          &c.leak.density,
          &c.leak.gasShare,
          &c.leak.dischargeCoefficient,
          &c.leak.holeSection,
          &c.leak.fluidDensity,
          &c.leak.pressureDrop,
          &c.leak.flow,
          &c.leak.concentration,
          &c.leak.cta,
          &c.conversions.milligramsPerCubicMetre,
          &c.conversions.molarVolume,
          &c.conversions.ppm};
}

class ScriptReader {
 public:
  explicit ScriptReader(std::string_view script) : script_(script) {}
  bool AtEnd() const { return next_ >= script_.size(); }
  unsigned char Byte() { return next_ < script_.size() ? script_[next_++] : 0; }

 private:
  std::string_view script_;
  std::size_t next_ = 0;
};

// Texts near numbers most of the time, any bytes otherwise.
std::string TypedText(ScriptReader& reader) {
  static const char kPieces[] = "0123456789,,,EE--+ .x";
  const unsigned char length = reader.Byte() % 24;
  const bool raw = length >= 20;
  std::string text;
  for (int i = 0; i < length % 20; ++i) {
    const unsigned char byte = reader.Byte();
    text += raw ? static_cast<char>(byte) : kPieces[byte % (sizeof kPieces - 1)];
  }
  return text;
}

void Record(Calculator& c, const char* handler, const std::string& fault, std::string& out) {
  out += handler;
  out += '|';
  out += fault;
  for (const std::string* text : Boxes(c)) (out += '|') += *text;
  for (const std::string* text : WrittenTexts(c)) (out += '|') += *text;
  for (const Single* value : WorkingValues(c)) {
    const float v = value->value();
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    char hex[10];
    std::snprintf(hex, sizeof hex, "|%08X", bits);
    out += hex;
  }
  out += '\n';
}

}  // namespace

std::string TraceHandlers(std::string_view script) {
  Calculator c;
  const std::vector<std::string*> boxes = Boxes(c);
  const auto& handlers = AllHandlers();
  const ShowWarning noWarning = [](const std::string&, const std::string&) {};
  std::string out;
  ScriptReader reader(script);
  while (!reader.AtEnd()) {
    switch (reader.Byte() % 4) {
      case 0: {
        std::string* box = boxes[reader.Byte() % boxes.size()];
        *box = TypedText(reader);
        break;
      }
      case 1: {
        const NamedHandler& handler = handlers[reader.Byte() % handlers.size()];
        std::string fault;
        try {
          handler.run(c, noWarning);
        } catch (const Fault& raised) {
          fault = raised.message();
        }
        Record(c, handler.name, fault, out);
        break;
      }
      case 2:
        c.fireball.lethalCriterion = reader.Byte() & 1;
        break;
      case 3: {
        const unsigned pick = reader.Byte() % 4;
        c.leak.leakKind = pick == 0 ? "" : kLeakKinds[pick - 1].name;
        break;
      }
    }
  }
  return out;
}

}  // namespace portable_extended or hardware_extended

#ifdef KORVA_PORTABLE_EXTENDED
std::string TraceHandlersOnPortableExtended(std::string_view script) {
  return TraceHandlers(script);
}
#else
std::string TraceHandlersOnHardwareExtended(std::string_view script) {
  return TraceHandlers(script);
}
#endif

}  // namespace korva::calc
