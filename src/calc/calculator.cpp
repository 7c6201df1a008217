#include "calc/calculator.h"

namespace korva::calc::inline KORVA_EXTENDED_VARIANT {

const std::vector<NamedHandler>& AllHandlers() {
  using W = const ShowWarning&;
  static const std::vector<NamedHandler> handlers = {
      {"SolveGasLaw", [](Calculator& c, W) { SolveGasLaw(c.gasLaw, c.shared); }},
      {"ComputeStoichiometricConcentration",
       [](Calculator& c, W warn) {
         ComputeStoichiometricConcentration(c.concentration, c.shared, warn);
       }},
      {"ComputeTntEquivalence", [](Calculator& c, W) { ComputeTntEquivalence(c.tnt, c.shared); }},
      {"SolveReducedDistance", [](Calculator& c, W) { SolveReducedDistance(c.tnt, c.shared); }},
      {"ComputeFireball", [](Calculator& c, W) { ComputeFireball(c.fireball); }},
      {"ComputeThermalFlux", [](Calculator& c, W) { ComputeThermalFlux(c.thermalFlux, c.shared); }},
      {"ConvertHydrogenToHydroxide", [](Calculator& c, W) { ConvertHydrogenToHydroxide(c.ph); }},
      {"ConvertHydroxideToHydrogen", [](Calculator& c, W) { ConvertHydroxideToHydrogen(c.ph); }},
      {"ConvertPhToConcentration",
       [](Calculator& c, W) { ConvertPhToConcentration(c.ph, c.shared); }},
      {"ConvertConcentrationToPh",
       [](Calculator& c, W) { ConvertConcentrationToPh(c.ph, c.shared); }},
      {"SolveMassConcentration", [](Calculator& c, W) { SolveMassConcentration(c.ph, c.shared); }},
      {"ComputeGasDensity", [](Calculator& c, W) { ComputeGasDensity(c.leak, c.shared); }},
      {"ComputeLeakFlow", [](Calculator& c, W) { ComputeLeakFlow(c.leak, c.shared); }},
      {"ComputeReleasedVapour", [](Calculator& c, W) { ComputeReleasedVapour(c.leak, c.shared); }},
      {"SolveCtaConcentration", [](Calculator& c, W) { SolveCtaConcentration(c.leak); }},
      {"ConvertKelvinToCelsius", [](Calculator& c, W) { ConvertKelvinToCelsius(c.conversions); }},
      {"ConvertCelsiusToKelvin", [](Calculator& c, W) { ConvertCelsiusToKelvin(c.conversions); }},
      {"ConvertCaloriesToJoules", [](Calculator& c, W) { ConvertCaloriesToJoules(c.conversions); }},
      {"ConvertJoulesToCalories", [](Calculator& c, W) { ConvertJoulesToCalories(c.conversions); }},
      {"ConvertPpmToPercent", [](Calculator& c, W) { ConvertPpmToPercent(c.conversions); }},
      {"ConvertPercentToPpm", [](Calculator& c, W) { ConvertPercentToPpm(c.conversions); }},
      {"SolveGasConcentration",
       [](Calculator& c, W) { SolveGasConcentration(c.conversions, c.shared); }},
  };
  return handlers;
}

}  // namespace korva::calc::inline KORVA_EXTENDED_VARIANT
