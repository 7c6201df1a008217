// Page "BLEVE": the fireball of a boiling-liquid expanding-vapour explosion
// (diameter, burning time and lift height from the mass of product, for a
// lethal or a significant-burn criterion), and the inverse-square law of
// thermal flux Flux1 x Rayon1^2 = Flux2 x Rayon2^2, solved for whichever of
// its four quantities holds 0.
#include "app/main_window.h"

#include "numbers/parse_with_comma.h"

namespace korva {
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
const Extended kHalf = 0.5L;

}  // namespace

void MainWindow::CreateBlevePage() {
  GroupBox5 = new GroupBox(bleveSheet, "GroupBox5", {24, 8, 473, 193}, "Calculs de boule de feu");
  Label24 = new Label(GroupBox5, "Label24", {64, 16, 107, 13}, "Valeurs désirées pour :");
  RadioButton1 = new RadioButton(GroupBox5, "RadioButton1", {192, 16, 113, 17}, "Valeur Létal",
                                  /*checked=*/true);
  RadioButton2 = new RadioButton(GroupBox5, "RadioButton2", {192, 32, 185, 17},
                                  "Seuil de brûlures significatives");
  // Each power law as written: title, coefficient, "x", the mass box with
  // its exponent raised at its upper right, "=", the result.
  Label23 = new Label(GroupBox5, "Label23", {48, 64, 106, 13}, "Diamètre de la boule =");
  Label25 = new Label(GroupBox5, "Label25", {168, 64, 7, 13}, "A");
  Label26 = new Label(GroupBox5, "Label26", {200, 64, 5, 13}, "x");
  Edit13 = new EntryBox(GroupBox5, "Edit13", {208, 60, 57, 21}, "1", "Masse en kg");
  Label27 = new Label(GroupBox5, "Label27", {272, 48, 6, 13}, "a");
  Label28 = new Label(GroupBox5, "Label28", {312, 64, 6, 13}, "=");
  Label30 = new Label(GroupBox5, "Label30", {336, 64, 39, 13}, "Résultat", "mètres");
  Label29 = new Label(GroupBox5, "Label29", {41, 104, 113, 13}, "Temps de combustion =");
  Label31 = new Label(GroupBox5, "Label31", {168, 104, 7, 13}, "B");
  Label32 = new Label(GroupBox5, "Label32", {200, 104, 5, 13}, "x");
  Edit14 = new EntryBox(GroupBox5, "Edit14", {208, 100, 57, 21}, "1", "Masse en kg");
  Label33 = new Label(GroupBox5, "Label33", {272, 88, 6, 13}, "b");
  Label34 = new Label(GroupBox5, "Label34", {312, 104, 6, 13}, "=");
  Label35 = new Label(GroupBox5, "Label35", {336, 104, 39, 13}, "Résultat", "secondes");
  Label36 = new Label(GroupBox5, "Label36", {53, 144, 101, 13}, "Hauteur d'élévation =");
  Label37 = new Label(GroupBox5, "Label37", {176, 144, 39, 13}, "Résultat", "mètres");
  Button5 = new Button(GroupBox5, "Button5", {368, 152, 75, 25}, "Calculer");
  platform::SetTabOrder({Edit13, Edit14, Button5, RadioButton1, RadioButton2});
  Bind(Button5, &MainWindow::Button5Click);

  GroupBox6 = new GroupBox(bleveSheet, "GroupBox6", {24, 216, 473, 73},
                            "Rapports des Flux Thermiques",
                            "Mettre un 0 dans la case de la valeur recherchée, puis cliquez sur Calculer");
  Edit15 = new EntryBox(GroupBox6, "Edit15", {24, 32, 57, 21}, "1", "Flux1");
  Label41 = new Label(GroupBox6, "Label41", {80, 24, 6, 13}, "2");
  Label38 = new Label(GroupBox6, "Label38", {88, 36, 5, 13}, "x");
  Edit16 = new EntryBox(GroupBox6, "Edit16", {99, 32, 57, 21}, "1", "Rayon1");
  Label39 = new Label(GroupBox6, "Label39", {160, 36, 6, 13}, "=");
  Edit17 = new EntryBox(GroupBox6, "Edit17", {173, 32, 57, 21}, "1", "Flux2");
  Label42 = new Label(GroupBox6, "Label42", {232, 24, 6, 13}, "2");
  Label40 = new Label(GroupBox6, "Label40", {240, 36, 5, 13}, "x");
  Edit18 = new EntryBox(GroupBox6, "Edit18", {248, 32, 57, 21}, "1", "Rayon2");
  Button6 = new Button(GroupBox6, "Button6", {368, 32, 75, 25}, "Calculer");
  platform::SetTabOrder({Edit15, Edit16, Edit17, Edit18, Button6});
  Bind(Button6, &MainWindow::Button6Click);
}

// The burning-time row always uses the mass of the diameter row, and the
// height is half of the diameter as displayed, not of the exact diameter.
// Nothing goes into Resultat and 0 marks nothing here.
void MainWindow::Button5Click(TObject*) {
  Edit14->SetText(Edit13->Text());

  if (RadioButton1->Checked()) {
    CoefA = ParseWithComma(kLethalCoefA);
    ExpA = ParseWithComma(kLethalExpA);
  } else {
    CoefA = ParseWithComma(kBurnsCoefA);
    ExpA = ParseWithComma(kBurnsExpA);
  }
  CoefB = ParseWithComma(kCoefB);
  ExpB = ParseWithComma(kExpB);

  Label25->SetCaption(FormatFixed(CoefA, 4, 3));
  Label27->SetCaption(FormatFixed(ExpA, 4, 3));
  Label31->SetCaption(FormatFixed(CoefB, 4, 3));
  Label33->SetCaption(FormatFixed(ExpB, 4, 3));

  const Extended massForDiameter = ParseNumber(Edit13->Text());
  const Extended diameter = CoefA * Exp(ExpA * Ln(massForDiameter));
  Label30->SetCaption(FormatFixed(diameter, 5, 1));

  const Extended massForDuration = ParseNumber(Edit14->Text());
  const Extended burningTime = CoefB * Exp(ExpB * Ln(massForDuration));
  Label35->SetCaption(FormatFixed(burningTime, 5, 1));

  const Extended height = ParseNumber(Label30->Caption()) * kHalf;
  Label37->SetCaption(FormatFixed(height, 4, 1));
}

// Every box is read first; then each quantity found equal to 0 is computed
// from the values as read. A computed value goes into Resultat and its box
// only, never back into its working value: a later formula of the same
// click still sees 0 there.
void MainWindow::Button6Click(TObject*) {
  Flux1 = ParseNumber(Edit15->Text());
  Rayon1 = ParseNumber(Edit16->Text());
  Flux2 = ParseNumber(Edit17->Text());
  Rayon2 = ParseNumber(Edit18->Text());

  if (Flux1 == 0) {
    const Extended q = Rayon2 / Rayon1;
    Resultat = (q * q) * Flux2;
    Edit15->SetText(FormatFixed(Resultat, 6, 2));
  }
  if (Rayon1 == 0) {
    const Extended q = Flux2 / Flux1;
    Resultat = Sqrt(q) * Rayon2;
    Edit16->SetText(FormatFixed(Resultat, 6, 2));
  }
  if (Flux2 == 0) {
    const Extended q = Rayon1 / Rayon2;
    Resultat = (q * q) * Flux1;
    Edit17->SetText(FormatFixed(Resultat, 6, 2));
  }
  if (Rayon2 == 0) {
    const Extended q = Flux1 / Flux2;
    Resultat = Sqrt(q) * Rayon1;
    Edit18->SetText(FormatFixed(Resultat, 6, 2));
  }
}

}  // namespace korva
