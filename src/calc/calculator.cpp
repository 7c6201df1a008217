#include "calc/calculator.h"

namespace korva::calc {
#ifdef KORVA_PORTABLE_EXTENDED
inline namespace portable_extended {
#else
inline namespace hardware_extended {
#endif

const std::vector<NamedHandler>& AllHandlers() {
  using W = const ShowWarning&;
  static const std::vector<NamedHandler> handlers = {
      {"SolveGasLaw", [](Calculator& c, W) { SolveGasLaw(c.gasLaw, c.shared, c.separator); }},
      {"ComputeStoichiometricConcentration",
       [](Calculator& c, W warn) {
         ComputeStoichiometricConcentration(c.concentration, c.shared, c.separator, warn);
       }},
      {"ComputeTntEquivalence",
       [](Calculator& c, W) { ComputeTntEquivalence(c.tnt, c.shared, c.separator); }},
      {"SolveReducedDistance",
       [](Calculator& c, W) { SolveReducedDistance(c.tnt, c.shared, c.separator); }},
      {"ComputeFireball", [](Calculator& c, W) { ComputeFireball(c.fireball, c.separator); }},
      {"ComputeThermalFlux",
       [](Calculator& c, W) { ComputeThermalFlux(c.thermalFlux, c.shared, c.separator); }},
      {"ConvertHydrogenToHydroxide",
       [](Calculator& c, W) { ConvertHydrogenToHydroxide(c.ph, c.separator); }},
      {"ConvertHydroxideToHydrogen",
       [](Calculator& c, W) { ConvertHydroxideToHydrogen(c.ph, c.separator); }},
      {"ConvertPhToConcentration",
       [](Calculator& c, W) { ConvertPhToConcentration(c.ph, c.shared, c.separator); }},
      {"ConvertConcentrationToPh",
       [](Calculator& c, W) { ConvertConcentrationToPh(c.ph, c.shared, c.separator); }},
      {"SolveMassConcentration",
       [](Calculator& c, W) { SolveMassConcentration(c.ph, c.shared, c.separator); }},
      {"ComputeGasDensity",
       [](Calculator& c, W) { ComputeGasDensity(c.leak, c.shared, c.separator); }},
      {"ComputeLeakFlow", [](Calculator& c, W) { ComputeLeakFlow(c.leak, c.shared, c.separator); }},
      {"ComputeReleasedVapour",
       [](Calculator& c, W) { ComputeReleasedVapour(c.leak, c.shared, c.separator); }},
      {"SolveCtaConcentration",
       [](Calculator& c, W) { SolveCtaConcentration(c.leak, c.separator); }},
      {"ConvertKelvinToCelsius",
       [](Calculator& c, W) { ConvertKelvinToCelsius(c.conversions, c.separator); }},
      {"ConvertCelsiusToKelvin",
       [](Calculator& c, W) { ConvertCelsiusToKelvin(c.conversions, c.separator); }},
      {"ConvertCaloriesToJoules",
       [](Calculator& c, W) { ConvertCaloriesToJoules(c.conversions, c.separator); }},
      {"ConvertJoulesToCalories",
       [](Calculator& c, W) { ConvertJoulesToCalories(c.conversions, c.separator); }},
      {"ConvertPpmToPercent",
       [](Calculator& c, W) { ConvertPpmToPercent(c.conversions, c.separator); }},
      {"ConvertPercentToPpm",
       [](Calculator& c, W) { ConvertPercentToPpm(c.conversions, c.separator); }},
      {"SolveGasConcentration",
       [](Calculator& c, W) { SolveGasConcentration(c.conversions, c.shared, c.separator); }},
  };
  return handlers;
}

}  // namespace portable_extended or hardware_extended
}  // namespace korva::calc
