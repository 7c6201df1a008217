#include "app/concentration_page.h"

#include "platform/application.h"
#include "platform/fonts.h"

namespace korva {
namespace {

using platform::Button;
using platform::EntryBox;
using platform::GroupBox;
using platform::Label;

QFont StyledWindowFont(bool underline, bool bold) {
  QFont font = platform::WindowFont();
  font.setUnderline(underline);
  font.setBold(bold);
  return font;
}

}  // namespace

//   [Cs] = [fuel] et [oxygen] = result                 [Calculer]
//   Approximations pratiques :
//       LIE = ...
//       Pression partielle correspondant au point éclair = ...
ConcentrationPage::ConcentrationPage(QWidget* sheet, calc::SharedValues& shared) {
  group = new GroupBox(sheet, "GroupBox2", {32, 16, 465, 249}, "Concentration Stoéchiométrique");
  new Label(group, "Label6", {16, 24, 27, 13}, "[Cs] =");
  fuelMolesBox = new EntryBox(group, "Edit5", {48, 20, 49, 21}, state.fuelMolesText.c_str(),
                              "Nombre de moles de combustible");
  new Label(group, "Label7", {104, 24, 9, 13}, "et");
  oxygenMolesBox = new EntryBox(group, "Edit6", {120, 20, 49, 21}, state.oxygenMolesText.c_str(),
                                "Nombre de moles d'oxygène");
  concentrationLabel =
      new Label(group, "Label8", {176, 24, 9, 13}, state.concentrationResult.c_str());
  computeButton = new Button(group, "Button2", {376, 16, 75, 25}, "Calculer");
  approximationsHeading =
      new Label(group, "Label9", {24, 88, 123, 13}, "Approximations pratiques :");
  approximationsHeading->setFont(StyledWindowFont(/*underline=*/true, /*bold=*/false));
  approximationsHeading->adjustSize();
  lowerExplosiveLimitLabel =
      new Label(group, "Label10", {64, 112, 31, 13}, state.lowerExplosiveLimitResult.c_str());
  lowerExplosiveLimitLabel->setFont(StyledWindowFont(/*underline=*/false, /*bold=*/true));
  lowerExplosiveLimitLabel->adjustSize();
  flashPointCaption = new Label(group, "Label11", {64, 136, 231, 13},
                                "Pression partielle correspondant au point éclair = ");
  flashPointPressureLabel =
      new Label(group, "Label12", {304, 136, 3, 13}, state.flashPointPressureResult.c_str());
  platform::SetTabOrder({fuelMolesBox, oxygenMolesBox, computeButton});
  for (Label* result : {concentrationLabel, lowerExplosiveLimitLabel, flashPointPressureLabel})
    result->AllowSelection();

  binding_.BindText(fuelMolesBox, state.fuelMolesText);
  binding_.BindText(oxygenMolesBox, state.oxygenMolesText);
  binding_.BindCaption(concentrationLabel, state.concentrationResult);
  binding_.BindCaption(lowerExplosiveLimitLabel, state.lowerExplosiveLimitResult);
  binding_.BindCaption(flashPointPressureLabel, state.flashPointPressureResult);
  // What the calculation wrote before its warning is on screen behind it.
  calc::ShowWarning warn = [this](const std::string& text, const std::string& caption) {
    binding_.ShowState();
    platform::application->MessageBox(text, caption, platform::MessageIcon::None);
  };
  binding_.OnClick(computeButton, [this, &shared, warn = std::move(warn)] {
    calc::ComputeStoichiometricConcentration(state, shared, platform::DecimalSeparator(), warn);
  });
}

}  // namespace korva
