// Page "Concentration / LIE": the stoichiometric concentration of a fuel in
// air from its moles and the moles of oxygen its combustion needs, with the
// two field approximations drawn from it: the lower explosive limit (half
// the concentration) and the partial pressure at the flash point.
#include "app/main_window.h"

#include "platform/fonts.h"

namespace korva {
namespace {

// Air is taken as 21 % oxygen: the moles of air that carry the oxygen are
// oxygen x 100 x 1/21.
const Extended kHundred = 100.0L;
const Extended kOneTwentyFirst = 1.0L / 21.0L;
// The lower explosive limit is about half the stoichiometric concentration.
const Extended kHalf = 0.5L;
// Percent in air to bars at the flash point.
const Extended kPercentToBars = 0.005L;

const char* const kOxygenZeroWarning =
    "Attention, division par 0 impossible, je met 1 en valeur de nombre de moles d'oxygène";

QFont StyledWindowFont(bool underline, bool bold) {
  QFont font = platform::WindowFont();
  font.setUnderline(underline);
  font.setBold(bold);
  return font;
}

}  // namespace

void MainWindow::CreateConcentrationPage() {
  GroupBox2 = new GroupBox(concentrationSheet, "GroupBox2", {32, 16, 465, 249},
                            "Concentration Stoéchiométrique");
  Label6 = new Label(GroupBox2, "Label6", {16, 24, 27, 13}, "[Cs] =");
  Edit5 = new EntryBox(GroupBox2, "Edit5", {48, 20, 49, 21}, "1", "Nombre de moles de combustible");
  Label7 = new Label(GroupBox2, "Label7", {104, 24, 9, 13}, "et");
  Edit6 = new EntryBox(GroupBox2, "Edit6", {120, 20, 49, 21}, "1", "Nombre de moles d'oxygène");
  Label8 = new Label(GroupBox2, "Label8", {176, 24, 9, 13}, "= ");
  Button2 = new Button(GroupBox2, "Button2", {376, 16, 75, 25}, "Calculer");
  Label9 = new Label(GroupBox2, "Label9", {24, 88, 123, 13}, "Approximations pratiques :");
  Label9->setFont(StyledWindowFont(/*underline=*/true, /*bold=*/false));
  Label9->adjustSize();
  Label10 = new Label(GroupBox2, "Label10", {64, 112, 31, 13}, "LIE =");
  Label10->setFont(StyledWindowFont(/*underline=*/false, /*bold=*/true));
  Label10->adjustSize();
  Label11 = new Label(GroupBox2, "Label11", {64, 136, 231, 13},
                       "Pression partielle correspondant au point éclair = ");
  Label12 = new Label(GroupBox2, "Label12", {304, 136, 3, 13}, "");
  platform::SetTabOrder({Edit5, Edit6, Button2});
  Bind(Button2, &MainWindow::Button2Click);
}

// An oxygen amount of 0 would divide by zero: the user is warned and the
// calculation goes on with 1 mole of oxygen. The fuel is never tested.
void MainWindow::Button2Click(TObject*) {
  MolesCombustible = ParseNumber(Edit5->Text());
  MolesOxygene = ParseNumber(Edit6->Text());

  if (MolesOxygene == 0) {
    platform::application->MessageBox(kOxygenZeroWarning, "Attention !", platform::MessageIcon::None);
    MolesOxygene = Extended(1);
    Edit6->SetText("1");
  }

  Resultat = (kHundred * MolesCombustible) /
             (MolesOxygene * kHundred * kOneTwentyFirst + MolesCombustible);
  Label8->SetCaption(" = " + FormatGeneral(Resultat, 3, 3) + " %");
  Label10->SetCaption("LIE = " + FormatGeneral(Resultat * kHalf, 2, 3) + " %");
  Label12->SetCaption(FormatGeneral(kPercentToBars * Resultat, 3, 4) + " Bars");
}

}  // namespace korva
