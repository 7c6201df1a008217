#include "app/fireball_page.h"

namespace korva {

using platform::Label;

FireballPage::FireballPage(QWidget* sheet, platform::WindowSession& session) : binding_(session) {
  CreateFireballGroup(sheet);
  CreateFluxGroup(sheet);
}

void FireballPage::CreateFireballGroup(QWidget* sheet) {
  fireballGroup = binding_.AddGroup(sheet, "GroupBox5", {24, 8, 473, 193});
  new Label(fireballGroup, "Label24", {64, 16, 107, 13}, "Valeurs désirées pour :");
  lethalButton = binding_.AddOption(fireballGroup, "RadioButton1", {192, 16, 113, 17});
  burnsButton = binding_.AddOption(fireballGroup, "RadioButton2", {192, 32, 185, 17});
  // Each power law as written: title, coefficient, "x", the mass box with
  // its exponent raised at its upper right, "=", the result.
  new Label(fireballGroup, "Label23", {48, 64, 106, 13}, "Diamètre de la boule =");
  diameterCoefficientLabel = binding_.AddResult(fireballGroup, "Label25", {168, 64, 7, 13});
  new Label(fireballGroup, "Label26", {200, 64, 5, 13}, "x");
  massForDiameterBox = binding_.AddBox(fireballGroup, "Edit13", {208, 60, 57, 21});
  diameterExponentLabel = binding_.AddResult(fireballGroup, "Label27", {272, 48, 6, 13});
  new Label(fireballGroup, "Label28", {312, 64, 6, 13}, "=");
  diameterResultLabel = binding_.AddResult(fireballGroup, "Label30", {336, 64, 39, 13});
  new Label(fireballGroup, "Label29", {41, 104, 113, 13}, "Temps de combustion =");
  durationCoefficientLabel = binding_.AddResult(fireballGroup, "Label31", {168, 104, 7, 13});
  new Label(fireballGroup, "Label32", {200, 104, 5, 13}, "x");
  massForDurationBox = binding_.AddBox(fireballGroup, "Edit14", {208, 100, 57, 21});
  durationExponentLabel = binding_.AddResult(fireballGroup, "Label33", {272, 88, 6, 13});
  new Label(fireballGroup, "Label34", {312, 104, 6, 13}, "=");
  burningTimeResultLabel = binding_.AddResult(fireballGroup, "Label35", {336, 104, 39, 13});
  new Label(fireballGroup, "Label36", {53, 144, 101, 13}, "Hauteur d'élévation =");
  heightResultLabel = binding_.AddResult(fireballGroup, "Label37", {176, 144, 39, 13});
  fireballButton = binding_.AddButton(fireballGroup, "Button5", {368, 152, 75, 25});
  platform::SetTabOrder(
      {massForDiameterBox, massForDurationBox, fireballButton, lethalButton, burnsButton});
  for (Label* result : {diameterResultLabel, burningTimeResultLabel, heightResultLabel})
    result->AllowSelection();
}

//   [flux 1] x [radius 1]^2 = [flux 2] x [radius 2]^2   [Calculer]
// The two small "2" stand as designed, raised between each flux box and
// its "x"; the law squares the radii.
void FireballPage::CreateFluxGroup(QWidget* sheet) {
  fluxGroup = binding_.AddGroup(sheet, "GroupBox6", {24, 216, 473, 73});
  flux1Box = binding_.AddBox(fluxGroup, "Edit15", {24, 32, 57, 21});
  firstSquareLabel = new Label(fluxGroup, "Label41", {80, 24, 6, 13}, "2");
  new Label(fluxGroup, "Label38", {88, 36, 5, 13}, "x");
  radius1Box = binding_.AddBox(fluxGroup, "Edit16", {99, 32, 57, 21});
  new Label(fluxGroup, "Label39", {160, 36, 6, 13}, "=");
  flux2Box = binding_.AddBox(fluxGroup, "Edit17", {173, 32, 57, 21});
  secondSquareLabel = new Label(fluxGroup, "Label42", {232, 24, 6, 13}, "2");
  new Label(fluxGroup, "Label40", {240, 36, 5, 13}, "x");
  radius2Box = binding_.AddBox(fluxGroup, "Edit18", {248, 32, 57, 21});
  fluxButton = binding_.AddButton(fluxGroup, "Button6", {368, 32, 75, 25});
  platform::SetTabOrder({flux1Box, radius1Box, flux2Box, radius2Box, fluxButton});
}

}  // namespace korva
