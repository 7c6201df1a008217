// Page "Conversions": kelvin and degrees Celsius, calories and joules, ppm
// and percent, converted as the user leaves a box; and a gas concentration
// in ppm from mg/m3, solved for the box that holds 0.
#include "app/main_window.h"

namespace korva {
namespace {

// 0 °C in kelvin, as the page rounds it.
const Extended kZeroCelsius = 273;
// Joules in a kilocalorie; the page's calorie is 4.185 J.
const Extended kJoulesPerKilocalorie = 4185;
const Extended kKilocaloriesPerJoule = 1.0L / 4185.0L;
const Extended kThousandth = 0.001L;
const Extended kPpmPerPercent = 10000;
const Extended kPercentPerPpm = 0.0001L;

}  // namespace

void MainWindow::CreateConversionsPage() {
  GroupBox10 = new GroupBox(conversionsSheet, "GroupBox10", {16, 8, 233, 129}, "Température");
  Edit36 = new EntryBox(GroupBox10, "Edit36", {56, 40, 41, 21}, "273");
  Label78 = new Label(GroupBox10, "Label78", {104, 44, 15, 13}, "k =");
  Edit37 = new EntryBox(GroupBox10, "Edit37", {128, 40, 41, 21}, "0");
  Label80 = new Label(GroupBox10, "Label80", {176, 44, 11, 13}, "°C");

  GroupBox11 = new GroupBox(conversionsSheet, "GroupBox11", {280, 8, 225, 129}, "Energie");
  Edit38 = new EntryBox(GroupBox11, "Edit38", {40, 40, 49, 21}, "1");
  Label81 = new Label(GroupBox11, "Label81", {96, 44, 26, 13}, "cal = ");
  Edit39 = new EntryBox(GroupBox11, "Edit39", {128, 40, 49, 21}, "4,185");
  Label82 = new Label(GroupBox11, "Label82", {184, 44, 5, 13}, "J");
  // These four boxes have no hint: a screen reader names them by the
  // quantity they hold, not by their group's caption.
  platform::SetAccessibleName(Edit36, "Température en Kelvin");
  platform::SetAccessibleName(Edit37, "Température en °C");
  platform::SetAccessibleName(Edit38, "Energie en calories");
  platform::SetAccessibleName(Edit39, "Energie en Joules");

  // ppm = (mg/m3 x molar volume) / molar mass
  GroupBox12 = new GroupBox(
      conversionsSheet, "GroupBox12", {16, 152, 241, 137}, "Concentration",
      "Mettre un 0 dans la case où vous voulez le résultat avant d'appuyer sur Calculer");
  Edit40 = new EntryBox(GroupBox12, "Edit40", {8, 54, 49, 21}, "1", "ppm");
  Label83 = new Label(GroupBox12, "Label83", {64, 58, 6, 13}, "=");
  Edit41 = new EntryBox(GroupBox12, "Edit41", {80, 40, 49, 21}, "10000", "mg/m3");
  Edit42 = new EntryBox(GroupBox12, "Edit42", {144, 40, 49, 21}, "24",
                     "Volume d'une mole à température donnée");
  Shape4 = new RectangleShape(GroupBox12, "Shape4", {80, 64, 113, 1});
  Edit43 = new EntryBox(GroupBox12, "Edit43", {112, 72, 49, 21}, "71", "Masse molaire en g");
  Button12 = new Button(GroupBox12, "Button12", {160, 104, 75, 25}, "Calculer");

  GroupBox13 = new GroupBox(conversionsSheet, "GroupBox13", {280, 152, 233, 137}, "ppm en %");
  Edit44 = new EntryBox(GroupBox13, "Edit44", {40, 40, 57, 21}, "10000", "ppm");
  Label86 = new Label(GroupBox13, "Label86", {108, 44, 6, 13}, "=");
  Edit45 = new EntryBox(GroupBox13, "Edit45", {128, 40, 57, 21}, "1", "%");

  platform::SetTabOrder({Edit36, Edit37, Edit38, Edit39, Edit40, Edit41, Edit42, Edit43,
                         Button12, Edit44, Edit45});
  BindExit(Edit36, &MainWindow::Edit36Exit);
  BindExit(Edit37, &MainWindow::Edit37Exit);
  BindExit(Edit38, &MainWindow::Edit38Exit);
  BindExit(Edit39, &MainWindow::Edit39Exit);
  Bind(Button12, &MainWindow::Button12Click);
  BindExit(Edit44, &MainWindow::Edit44Exit);
  BindExit(Edit45, &MainWindow::Edit45Exit);
}

// The exit conversions compute and write in extended precision and keep
// nothing: no working value, no Resultat.

void MainWindow::Edit36Exit(TObject*) {
  Edit37->SetText(FormatFixed(ParseNumber(Edit36->Text()) - kZeroCelsius, 4, 2));
}

void MainWindow::Edit37Exit(TObject*) {
  Edit36->SetText(FormatFixed(ParseNumber(Edit37->Text()) + kZeroCelsius, 4, 2));
}

void MainWindow::Edit38Exit(TObject*) {
  Edit39->SetText(
      FormatFixed(ParseNumber(Edit38->Text()) * kJoulesPerKilocalorie * kThousandth, 4, 2));
}

void MainWindow::Edit39Exit(TObject*) {
  Edit38->SetText(FormatFixed(ParseNumber(Edit39->Text()) * 1000 * kKilocaloriesPerJoule, 4, 2));
}

void MainWindow::Edit44Exit(TObject*) {
  Edit45->SetText(FormatShort(ParseNumber(Edit44->Text()) * kPercentPerPpm));
}

void MainWindow::Edit45Exit(TObject*) {
  Edit44->SetText(FormatShort(ParseNumber(Edit45->Text()) * kPpmPerPercent));
}

// Every box is read first, the ppm box last; then each quantity found equal
// to 0 is computed into Resultat and its box only, never back into its
// working value: a later formula of the same click still sees 0 there.
void MainWindow::Button12Click(TObject*) {
  ConcMg = ParseNumber(Edit41->Text());
  VolumeMolaire = ParseNumber(Edit42->Text());
  MasseMolaire = ParseNumber(Edit43->Text());
  Ppm = ParseNumber(Edit40->Text());

  if (Ppm == 0) {
    Resultat = ConcMg * VolumeMolaire / MasseMolaire;
    Edit40->SetText(FormatFixed(Resultat, 5, 1));
  }
  if (ConcMg == 0) {
    Resultat = MasseMolaire * Ppm / VolumeMolaire;
    Edit41->SetText(FormatFixed(Resultat, 5, 1));
  }
  if (VolumeMolaire == 0) {
    Resultat = MasseMolaire * Ppm / ConcMg;
    Edit42->SetText(FormatFixed(Resultat, 5, 1));
  }
  if (MasseMolaire == 0) {
    Resultat = ConcMg * VolumeMolaire / Ppm;
    Edit43->SetText(FormatFixed(Resultat, 5, 1));
  }
}

}  // namespace korva
