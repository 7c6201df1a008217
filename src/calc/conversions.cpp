#include "calc/conversions.h"

namespace korva::calc::inline KORVA_EXTENDED_VARIANT {
namespace {

// 0 °C in kelvin, as the page rounds it.
const Extended kZeroCelsius = 273;
// Joules in a kilocalorie; the page's calorie is 4.185 J.
const Extended kJoulesPerKilocalorie = 4185;
const Extended kKilocaloriesPerJoule = Extended(1) / 4185;
const Extended kThousandth = Extended(1) / 1000;
const Extended kPpmPerPercent = 10000;
const Extended kPercentPerPpm = Extended(1) / 10000;

}  // namespace

void ConvertKelvinToCelsius(ConversionsState& s) {
  s.celsiusText = FormatFixed(ParseNumber(s.kelvinText) - kZeroCelsius, 4, 2);
}

void ConvertCelsiusToKelvin(ConversionsState& s) {
  s.kelvinText = FormatFixed(ParseNumber(s.celsiusText) + kZeroCelsius, 4, 2);
}

void ConvertCaloriesToJoules(ConversionsState& s) {
  s.joulesText =
      FormatFixed(ParseNumber(s.caloriesText) * kJoulesPerKilocalorie * kThousandth, 4, 2);
}

void ConvertJoulesToCalories(ConversionsState& s) {
  s.caloriesText = FormatFixed(ParseNumber(s.joulesText) * 1000 * kKilocaloriesPerJoule, 4, 2);
}

void ConvertPpmToPercent(ConversionsState& s) {
  s.shareInPercentText = FormatShort(ParseNumber(s.shareInPpmText) * kPercentPerPpm);
}

void ConvertPercentToPpm(ConversionsState& s) {
  s.shareInPpmText = FormatShort(ParseNumber(s.shareInPercentText) * kPpmPerPercent);
}

// A computed value goes into the last result and its box only, never back
// into its working value: a later formula of the same click still sees 0
// there.
void SolveGasConcentration(ConversionsState& s, SharedValues& shared) {
  s.milligramsPerCubicMetre = ParseNumber(s.milligramsPerCubicMetreText);
  s.molarVolume = ParseNumber(s.molarVolumeText);
  shared.molarMass = ParseNumber(s.molarMassText);
  s.ppm = ParseNumber(s.ppmText);

  if (s.ppm == 0) {
    shared.lastResult = s.milligramsPerCubicMetre * s.molarVolume / shared.molarMass;
    s.ppmText = FormatFixed(shared.lastResult, 5, 1);
  }
  if (s.milligramsPerCubicMetre == 0) {
    shared.lastResult = shared.molarMass * s.ppm / s.molarVolume;
    s.milligramsPerCubicMetreText = FormatFixed(shared.lastResult, 5, 1);
  }
  if (s.molarVolume == 0) {
    shared.lastResult = shared.molarMass * s.ppm / s.milligramsPerCubicMetre;
    s.molarVolumeText = FormatFixed(shared.lastResult, 5, 1);
  }
  if (shared.molarMass == 0) {
    shared.lastResult = s.milligramsPerCubicMetre * s.molarVolume / s.ppm;
    s.molarMassText = FormatFixed(shared.lastResult, 5, 1);
  }
}

}  // namespace korva::calc::inline KORVA_EXTENDED_VARIANT
