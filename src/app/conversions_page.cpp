#include "app/conversions_page.h"

#include "platform/application.h"

namespace korva {

using platform::Button;
using platform::EntryBox;
using platform::GroupBox;
using platform::Label;
using platform::RectangleShape;

ConversionsPage::ConversionsPage(QWidget* sheet, calc::SharedValues& shared) {
  auto* temperatureGroup = new GroupBox(sheet, "GroupBox10", {16, 8, 233, 129}, "Température");
  kelvinBox = new EntryBox(temperatureGroup, "Edit36", {56, 40, 41, 21}, state.kelvinText.c_str());
  new Label(temperatureGroup, "Label78", {104, 44, 15, 13}, "k =");
  celsiusBox =
      new EntryBox(temperatureGroup, "Edit37", {128, 40, 41, 21}, state.celsiusText.c_str());
  new Label(temperatureGroup, "Label80", {176, 44, 11, 13}, "°C");

  auto* energyGroup = new GroupBox(sheet, "GroupBox11", {280, 8, 225, 129}, "Energie");
  caloriesBox = new EntryBox(energyGroup, "Edit38", {40, 40, 49, 21}, state.caloriesText.c_str());
  new Label(energyGroup, "Label81", {96, 44, 26, 13}, "cal = ");
  joulesBox = new EntryBox(energyGroup, "Edit39", {128, 40, 49, 21}, state.joulesText.c_str());
  new Label(energyGroup, "Label82", {184, 44, 5, 13}, "J");
  // These four boxes have no hint: a screen reader names them by the
  // quantity they hold, not by their group's caption.
  platform::SetAccessibleName(kelvinBox, "Température en Kelvin");
  platform::SetAccessibleName(celsiusBox, "Température en °C");
  platform::SetAccessibleName(caloriesBox, "Energie en calories");
  platform::SetAccessibleName(joulesBox, "Energie en Joules");

  // ppm = (mg/m3 x molar volume) / molar mass
  concentrationGroup = new GroupBox(
      sheet, "GroupBox12", {16, 152, 241, 137}, "Concentration",
      "Mettre un 0 dans la case où vous voulez le résultat avant d'appuyer sur Calculer");
  ppmBox =
      new EntryBox(concentrationGroup, "Edit40", {8, 54, 49, 21}, state.ppmText.c_str(), "ppm");
  new Label(concentrationGroup, "Label83", {64, 58, 6, 13}, "=");
  milligramsPerCubicMetreBox = new EntryBox(concentrationGroup, "Edit41", {80, 40, 49, 21},
                                            state.milligramsPerCubicMetreText.c_str(), "mg/m3");
  molarVolumeBox =
      new EntryBox(concentrationGroup, "Edit42", {144, 40, 49, 21}, state.molarVolumeText.c_str(),
                   "Volume d'une mole à température donnée");
  new RectangleShape(concentrationGroup, "Shape4", {80, 64, 113, 1});
  molarMassBox = new EntryBox(concentrationGroup, "Edit43", {112, 72, 49, 21},
                              state.molarMassText.c_str(), "Masse molaire en g");
  concentrationButton = new Button(concentrationGroup, "Button12", {160, 104, 75, 25}, "Calculer");

  auto* shareGroup = new GroupBox(sheet, "GroupBox13", {280, 152, 233, 137}, "ppm en %");
  shareInPpmBox =
      new EntryBox(shareGroup, "Edit44", {40, 40, 57, 21}, state.shareInPpmText.c_str(), "ppm");
  new Label(shareGroup, "Label86", {108, 44, 6, 13}, "=");
  shareInPercentBox =
      new EntryBox(shareGroup, "Edit45", {128, 40, 57, 21}, state.shareInPercentText.c_str(), "%");

  // The two ppm boxes share their hint; a screen reader tells them apart.
  platform::SetAccessibleName(ppmBox, "Concentration en ppm");
  platform::SetAccessibleName(shareInPpmBox, "Teneur en ppm");
  platform::SetTabOrder({kelvinBox, celsiusBox, caloriesBox, joulesBox, ppmBox,
                         milligramsPerCubicMetreBox, molarVolumeBox, molarMassBox,
                         concentrationButton, shareInPpmBox, shareInPercentBox});

  binding_.BindText(kelvinBox, state.kelvinText);
  binding_.BindText(celsiusBox, state.celsiusText);
  binding_.BindText(caloriesBox, state.caloriesText);
  binding_.BindText(joulesBox, state.joulesText);
  binding_.BindText(ppmBox, state.ppmText);
  binding_.BindText(milligramsPerCubicMetreBox, state.milligramsPerCubicMetreText);
  binding_.BindText(molarVolumeBox, state.molarVolumeText);
  binding_.BindText(molarMassBox, state.molarMassText);
  binding_.BindText(shareInPpmBox, state.shareInPpmText);
  binding_.BindText(shareInPercentBox, state.shareInPercentText);
  binding_.OnExit(kelvinBox,
                  [this] { calc::ConvertKelvinToCelsius(state, platform::DecimalSeparator()); });
  binding_.OnExit(celsiusBox,
                  [this] { calc::ConvertCelsiusToKelvin(state, platform::DecimalSeparator()); });
  binding_.OnExit(caloriesBox,
                  [this] { calc::ConvertCaloriesToJoules(state, platform::DecimalSeparator()); });
  binding_.OnExit(joulesBox,
                  [this] { calc::ConvertJoulesToCalories(state, platform::DecimalSeparator()); });
  binding_.OnClick(concentrationButton, [this, &shared] {
    calc::SolveGasConcentration(state, shared, platform::DecimalSeparator());
  });
  binding_.OnExit(shareInPpmBox,
                  [this] { calc::ConvertPpmToPercent(state, platform::DecimalSeparator()); });
  binding_.OnExit(shareInPercentBox,
                  [this] { calc::ConvertPercentToPpm(state, platform::DecimalSeparator()); });
}

}  // namespace korva
