// Page "Equivalence TNT": the mass of TNT that releases the energy of a
// quantity of reactive product, and the reduced-distance relation
// R = lambda x cube root of M, solved for whichever of its three quantities
// holds 0. The first group's result also goes into the second group's mass
// box, so that one click on each button goes from a product to a distance.
#include "app/main_window.h"

#include "platform/fonts.h"

namespace korva {
namespace {

// The yield is typed in percent.
const Extended kPercent = 0.01L;
// Heat of reaction of TNT, 4690 kJ/kg: dividing by it is multiplying by
// its reciprocal.
const Extended kPerTntHeat = 1.0L / 4690.0L;
const Extended kOneThird = 1.0L / 3.0L;

QFont BoldRadicalFont() {
  QFont font = platform::RadicalFont(32);
  font.setBold(true);
  return font;
}

}  // namespace

void MainWindow::CreateTntPage() {
  // Masse eq. = rendement x (masse x delta H) / 4690, as written: the two
  // numerator boxes over a one-pixel bar, "4690" under it.
  GroupBox3 = new GroupBox(tntSheet, "GroupBox3", {40, 24, 457, 97},
                            "Calcul de l'équivalence TNT");
  Label13 = new Label(GroupBox3, "Label13", {40, 58, 52, 13}, "Masse éq. ",
                       "Masse équivalente en kg");
  Label17 = new Label(GroupBox3, "Label17", {104, 58, 6, 13}, "=");
  Edit7 = new EntryBox(GroupBox3, "Edit7", {120, 54, 49, 21}, "1", "Rendement en %");
  Label14 = new Label(GroupBox3, "Label14", {176, 58, 5, 13}, "x");
  Edit8 = new EntryBox(GroupBox3, "Edit8", {192, 40, 49, 21}, "1", "Masse de produit en kg");
  Label15 = new Label(GroupBox3, "Label15", {248, 44, 5, 13}, "x");
  Edit9 = new EntryBox(GroupBox3, "Edit9", {264, 40, 49, 21}, "1", "Delta H en kJ/kg");
  Shape1 = new RectangleShape(GroupBox3, "Shape1", {192, 64, 121, 1});
  Label16 = new Label(GroupBox3, "Label16", {240, 72, 24, 13}, "4690");
  Button3 = new Button(GroupBox3, "Button3", {360, 48, 75, 25}, "Calculer");
  platform::SetTabOrder({Edit7, Edit8, Edit9, Button3});
  Bind(Button3, &MainWindow::Button3Click);

  // R = lambda x cube root of M: a radical sign with its small index "3",
  // and a row of large underscores as its bar over the mass box.
  GroupBox4 = new GroupBox(tntSheet, "GroupBox4", {40, 136, 457, 137},
                            "Calcul de la distance réduite");
  Edit10 = new EntryBox(GroupBox4, "Edit10", {48, 56, 49, 21}, "1", "Rayon en mètres");
  Label18 = new Label(GroupBox4, "Label18", {104, 58, 6, 13}, "=");
  Edit11 = new EntryBox(GroupBox4, "Edit11", {128, 56, 49, 21}, "1", "Distance réduite Lambda");
  Label20 = new Label(GroupBox4, "Label20", {200, 48, 19, 35}, "");
  Label20->setFont(BoldRadicalFont());
  Label20->SetCaption(platform::kRadicalSign);
  // Created after the radical sign, so drawn over its upper left corner.
  Label21 = new Label(GroupBox4, "Label21", {200, 48, 6, 13}, "3");
  Label22 = new Label(GroupBox4, "Label22", {216, 16, 54, 37}, "");
  Label22->setFont(platform::WindowFont(32));
  Label22->SetCaption("___");
  Edit12 = new EntryBox(GroupBox4, "Edit12", {224, 56, 49, 21}, "1", "Masse équivalente");
  Button4 = new Button(GroupBox4, "Button4", {368, 56, 75, 25}, "Calculer");
  platform::SetTabOrder({Edit10, Edit11, Edit12, Button4});
  Bind(Button4, &MainWindow::Button4Click);
}

// No zero test: the three entries are always multiplied. The mass goes both
// into the label and into the reduced-distance group's mass box.
void MainWindow::Button3Click(TObject*) {
  Rendement = ParseNumber(Edit7->Text());
  MasseProduit = ParseNumber(Edit8->Text());
  DeltaH = ParseNumber(Edit9->Text());

  Resultat = (MasseProduit * DeltaH) * (kPercent * Rendement) * kPerTntHeat;
  Label13->SetCaption(FormatFixed(Resultat, 5, 2));
  Edit12->SetText(FormatFixed(Resultat, 5, 2));
}

// The cube root is taken as exp(ln M / 3), never by a root that would accept
// a mass of 0 or below: such a mass is a fault, not a distance. A computed
// value goes into Resultat and its box only, never back into its working
// value, so a later formula of the same click still sees 0 there.
void MainWindow::Button4Click(TObject*) {
  Rayon = ParseNumber(Edit10->Text());
  Lambda = ParseNumber(Edit11->Text());
  MasseEquivalente = ParseNumber(Edit12->Text());

  if (Rayon == 0) {
    const Extended cubeRoot = Exp(Ln(MasseEquivalente) * kOneThird);
    Resultat = cubeRoot * Lambda;
    Edit10->SetText(FormatFixed(Resultat, 4, 1));
  }
  if (Lambda == 0) {
    const Extended cubeRoot = Exp(Ln(MasseEquivalente) * kOneThird);
    Resultat = Rayon / cubeRoot;
    Edit11->SetText(FormatFixed(Resultat, 4, 1));
  }
  if (MasseEquivalente == 0) {
    const Extended q = Rayon / Lambda;
    Resultat = (q * q) * q;
    Edit12->SetText(FormatFixed(Resultat, 4, 1));
  }
}

}  // namespace korva
