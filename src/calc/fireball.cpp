#include "calc/fireball.h"

#include "numbers/parse_with_comma.h"

namespace korva::calc::inline KORVA_EXTENDED_VARIANT {
namespace {

// The fireball laws D = A x m^a and t = B x m^b, their coefficients written
// with the decimal comma as in the reference tables. They are the program's
// own texts, so they are read with the comma whatever the user's separator.
const char* const kLethalCoefA = "3,12";
const char* const kLethalExpA = "0,425";
const char* const kBurnsCoefA = "4,71";
const char* const kBurnsExpA = "0,405";
const char* const kCoefB = "0,852";
const char* const kExpB = "0,26";

// The fireball rises to about half its diameter.
const Extended kHalf = Extended(1) / 2;

}  // namespace

// The burning-time row always uses the mass of the diameter row, and the
// height is half of the diameter as displayed, not of the exact diameter.
// Nothing goes into the last result and 0 marks nothing here.
void ComputeFireball(FireballState& s) {
  s.massForDurationText = s.massForDiameterText;

  if (s.lethalCriterion) {
    s.diameterCoefficient = ParseWithComma(kLethalCoefA);
    s.diameterExponent = ParseWithComma(kLethalExpA);
  } else {
    s.diameterCoefficient = ParseWithComma(kBurnsCoefA);
    s.diameterExponent = ParseWithComma(kBurnsExpA);
  }
  s.durationCoefficient = ParseWithComma(kCoefB);
  s.durationExponent = ParseWithComma(kExpB);

  s.diameterCoefficientText = FormatFixed(s.diameterCoefficient, 4, 3);
  s.diameterExponentText = FormatFixed(s.diameterExponent, 4, 3);
  s.durationCoefficientText = FormatFixed(s.durationCoefficient, 4, 3);
  s.durationExponentText = FormatFixed(s.durationExponent, 4, 3);

  const Extended massForDiameter = ParseNumber(s.massForDiameterText);
  const Extended diameter = s.diameterCoefficient * Exp(s.diameterExponent * Ln(massForDiameter));
  s.diameterResultText = FormatFixed(diameter, 5, 1);

  const Extended massForDuration = ParseNumber(s.massForDurationText);
  const Extended burningTime =
      s.durationCoefficient * Exp(s.durationExponent * Ln(massForDuration));
  s.burningTimeResultText = FormatFixed(burningTime, 5, 1);

  const Extended height = ParseNumber(s.diameterResultText) * kHalf;
  s.heightResultText = FormatFixed(height, 4, 1);
}

// A computed value goes into the last result and its box only, never back
// into its working value: a later formula of the same click still sees 0
// there.
void ComputeThermalFlux(ThermalFluxState& s, SharedValues& shared) {
  s.flux1 = ParseNumber(s.flux1Text);
  s.radius1 = ParseNumber(s.radius1Text);
  s.flux2 = ParseNumber(s.flux2Text);
  s.radius2 = ParseNumber(s.radius2Text);

  if (s.flux1 == 0) {
    const Extended q = s.radius2 / s.radius1;
    shared.lastResult = (q * q) * s.flux2;
    s.flux1Text = FormatFixed(shared.lastResult, 6, 2);
  }
  if (s.radius1 == 0) {
    const Extended q = s.flux2 / s.flux1;
    shared.lastResult = Sqrt(q) * s.radius2;
    s.radius1Text = FormatFixed(shared.lastResult, 6, 2);
  }
  if (s.flux2 == 0) {
    const Extended q = s.radius1 / s.radius2;
    shared.lastResult = (q * q) * s.flux1;
    s.flux2Text = FormatFixed(shared.lastResult, 6, 2);
  }
  if (s.radius2 == 0) {
    const Extended q = s.flux1 / s.flux2;
    shared.lastResult = Sqrt(q) * s.radius1;
    s.radius2Text = FormatFixed(shared.lastResult, 6, 2);
  }
}

}  // namespace korva::calc::inline KORVA_EXTENDED_VARIANT
