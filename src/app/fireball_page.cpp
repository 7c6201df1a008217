#include "app/fireball_page.h"

#include "platform/application.h"

namespace korva {

using platform::Button;
using platform::EntryBox;
using platform::GroupBox;
using platform::Label;
using platform::RadioButton;

FireballPage::FireballPage(QWidget* sheet, calc::SharedValues& shared) {
  CreateFireballGroup(sheet);
  CreateFluxGroup(sheet, shared);
}

void FireballPage::CreateFireballGroup(QWidget* sheet) {
  calc::FireballState& s = fireball;
  fireballGroup = new GroupBox(sheet, "GroupBox5", {24, 8, 473, 193}, "Calculs de boule de feu");
  new Label(fireballGroup, "Label24", {64, 16, 107, 13}, "Valeurs désirées pour :");
  lethalButton = new RadioButton(fireballGroup, "RadioButton1", {192, 16, 113, 17}, "Valeur Létal",
                                 s.lethalCriterion);
  burnsButton = new RadioButton(fireballGroup, "RadioButton2", {192, 32, 185, 17},
                                "Seuil de brûlures significatives");
  // Each power law as written: title, coefficient, "x", the mass box with
  // its exponent raised at its upper right, "=", the result.
  new Label(fireballGroup, "Label23", {48, 64, 106, 13}, "Diamètre de la boule =");
  diameterCoefficientLabel =
      new Label(fireballGroup, "Label25", {168, 64, 7, 13}, s.diameterCoefficientText.c_str());
  new Label(fireballGroup, "Label26", {200, 64, 5, 13}, "x");
  massForDiameterBox = new EntryBox(fireballGroup, "Edit13", {208, 60, 57, 21},
                                    s.massForDiameterText.c_str(), "Masse en kg");
  diameterExponentLabel =
      new Label(fireballGroup, "Label27", {272, 48, 6, 13}, s.diameterExponentText.c_str());
  new Label(fireballGroup, "Label28", {312, 64, 6, 13}, "=");
  diameterResultLabel = new Label(fireballGroup, "Label30", {336, 64, 39, 13},
                                  s.diameterResultText.c_str(), "mètres");
  new Label(fireballGroup, "Label29", {41, 104, 113, 13}, "Temps de combustion =");
  durationCoefficientLabel =
      new Label(fireballGroup, "Label31", {168, 104, 7, 13}, s.durationCoefficientText.c_str());
  new Label(fireballGroup, "Label32", {200, 104, 5, 13}, "x");
  massForDurationBox = new EntryBox(fireballGroup, "Edit14", {208, 100, 57, 21},
                                    s.massForDurationText.c_str(), "Masse en kg");
  durationExponentLabel =
      new Label(fireballGroup, "Label33", {272, 88, 6, 13}, s.durationExponentText.c_str());
  new Label(fireballGroup, "Label34", {312, 104, 6, 13}, "=");
  burningTimeResultLabel = new Label(fireballGroup, "Label35", {336, 104, 39, 13},
                                     s.burningTimeResultText.c_str(), "secondes");
  new Label(fireballGroup, "Label36", {53, 144, 101, 13}, "Hauteur d'élévation =");
  heightResultLabel =
      new Label(fireballGroup, "Label37", {176, 144, 39, 13}, s.heightResultText.c_str(), "mètres");
  fireballButton = new Button(fireballGroup, "Button5", {368, 152, 75, 25}, "Calculer");
  platform::SetTabOrder(
      {massForDiameterBox, massForDurationBox, fireballButton, lethalButton, burnsButton});

  binding_.BindCheck(lethalButton, s.lethalCriterion);
  binding_.BindText(massForDiameterBox, s.massForDiameterText);
  binding_.BindText(massForDurationBox, s.massForDurationText);
  binding_.BindCaption(diameterCoefficientLabel, s.diameterCoefficientText);
  binding_.BindCaption(diameterExponentLabel, s.diameterExponentText);
  binding_.BindCaption(durationCoefficientLabel, s.durationCoefficientText);
  binding_.BindCaption(durationExponentLabel, s.durationExponentText);
  binding_.BindCaption(diameterResultLabel, s.diameterResultText);
  binding_.BindCaption(burningTimeResultLabel, s.burningTimeResultText);
  binding_.BindCaption(heightResultLabel, s.heightResultText);
  binding_.OnClick(fireballButton,
                   [this] { calc::ComputeFireball(fireball, platform::DecimalSeparator()); });
}

//   [flux1] x [radius1]^2 = [flux2] x [radius2]^2   [Calculer]
// The two small "2" stand as designed, raised between each flux box and
// its "x"; the law squares the radii.
void FireballPage::CreateFluxGroup(QWidget* sheet, calc::SharedValues& shared) {
  calc::ThermalFluxState& s = thermalFlux;
  fluxGroup =
      new GroupBox(sheet, "GroupBox6", {24, 216, 473, 73}, "Rapports des Flux Thermiques",
                   "Mettre un 0 dans la case de la valeur recherchée, puis cliquez sur Calculer");
  flux1Box = new EntryBox(fluxGroup, "Edit15", {24, 32, 57, 21}, s.flux1Text.c_str(), "Flux1");
  firstSquareLabel = new Label(fluxGroup, "Label41", {80, 24, 6, 13}, "2");
  new Label(fluxGroup, "Label38", {88, 36, 5, 13}, "x");
  radius1Box = new EntryBox(fluxGroup, "Edit16", {99, 32, 57, 21}, s.radius1Text.c_str(), "Rayon1");
  new Label(fluxGroup, "Label39", {160, 36, 6, 13}, "=");
  flux2Box = new EntryBox(fluxGroup, "Edit17", {173, 32, 57, 21}, s.flux2Text.c_str(), "Flux2");
  secondSquareLabel = new Label(fluxGroup, "Label42", {232, 24, 6, 13}, "2");
  new Label(fluxGroup, "Label40", {240, 36, 5, 13}, "x");
  radius2Box =
      new EntryBox(fluxGroup, "Edit18", {248, 32, 57, 21}, s.radius2Text.c_str(), "Rayon2");
  fluxButton = new Button(fluxGroup, "Button6", {368, 32, 75, 25}, "Calculer");
  platform::SetTabOrder({flux1Box, radius1Box, flux2Box, radius2Box, fluxButton});
  for (Label* result : {diameterResultLabel, burningTimeResultLabel, heightResultLabel})
    result->AllowSelection();
  // The two mass boxes share their hint; a screen reader tells them apart.
  platform::SetAccessibleName(massForDiameterBox, "Masse en kg pour le diamètre");
  platform::SetAccessibleName(massForDurationBox, "Masse en kg pour le temps de combustion");

  binding_.BindText(flux1Box, s.flux1Text);
  binding_.BindText(radius1Box, s.radius1Text);
  binding_.BindText(flux2Box, s.flux2Text);
  binding_.BindText(radius2Box, s.radius2Text);
  binding_.OnClick(fluxButton, [this, &shared] {
    calc::ComputeThermalFlux(thermalFlux, shared, platform::DecimalSeparator());
  });
}

}  // namespace korva
