// Page "pH": the ionic product of water [H+] x [OH-] = 10^-14 and the
// definition pH = -log [H+], both converted as the user leaves a box, and
// [H+] = mass concentration / molar mass, solved for the box that holds 0.
#include "app/formula_labels.h"
#include "app/main_window.h"

namespace korva {
namespace {

// The ionic product of water at 25 °C.
const Extended kIonicProduct = 1e-14L;

Extended Ln10() { return Ln(10); }

}  // namespace

void MainWindow::CreatePhPage() {
  GroupBox7 = new GroupBox(phSheet, "GroupBox7", {32, 32, 457, 233}, "Calculs des pH");
  // [ Edit19 ] x [ Edit20 ] = 10^-14
  Label43 = Bracket(GroupBox7, "Label43", {40, 24, 7, 29}, "[");
  Edit19 = new EntryBox(GroupBox7, "Edit19", {48, 28, 73, 21}, "1E-7", "Concentration en H+");
  Label44 = Bracket(GroupBox7, "Label44", {128, 24, 7, 29}, "]");
  Label45 = new Label(GroupBox7, "Label45", {144, 32, 5, 13}, "x");
  Label46 = Bracket(GroupBox7, "Label46", {152, 24, 7, 29}, "[");
  Edit20 = new EntryBox(GroupBox7, "Edit20", {160, 28, 73, 21}, "1E-7", "Concentration en OH-");
  Label47 = Bracket(GroupBox7, "Label47", {232, 24, 7, 29}, "]");
  Label48 = new Label(GroupBox7, "Label48", {248, 32, 21, 13}, "= 10");
  Label49 = new Label(GroupBox7, "Label49", {272, 16, 15, 13}, "-14");
  // Edit21 = - log [ Edit22 ]
  Edit21 = new EntryBox(GroupBox7, "Edit21", {48, 72, 65, 21}, "7", "pH");
  Label50 = new Label(GroupBox7, "Label50", {120, 76, 29, 13}, "= - log");
  Label51 = Bracket(GroupBox7, "Label51", {152, 68, 7, 29}, "[");
  Edit22 = new EntryBox(GroupBox7, "Edit22", {160, 72, 73, 21}, "1E-7", "Concentration en H+");
  Label52 = Bracket(GroupBox7, "Label52", {232, 68, 7, 29}, "]");

  // [ Edit23 ] = Edit24 over Edit25
  Panel1 = new Panel(GroupBox7, "Panel1", {24, 112, 401, 105});
  Label54 = Bracket(Panel1, "Label54", {16, 34, 7, 29}, "[");
  Edit23 = new EntryBox(Panel1, "Edit23", {24, 38, 81, 21}, "0", "Concentration en H+");
  Label55 = Bracket(Panel1, "Label55", {104, 34, 7, 29}, "]");
  Label53 = new Label(Panel1, "Label53", {112, 42, 6, 13}, "=", "=");
  Edit24 = new EntryBox(Panel1, "Edit24", {128, 20, 81, 21}, "12", "Concentration en g/l");
  Shape2 = new RectangleShape(Panel1, "Shape2", {128, 48, 85, 1});
  Edit25 = new EntryBox(Panel1, "Edit25", {128, 52, 81, 21}, "71", "Masse molaire");
  Button7 = new Button(Panel1, "Button7", {310, 40, 75, 25}, "Calculer",
                        "Mettre un 0 dans la case ou vous voulez le résultat");

  platform::SetTabOrder({Edit19, Edit20, Edit21, Edit22, Edit23, Edit24, Edit25, Button7});
  BindExit(Edit19, &MainWindow::Edit19Exit);
  BindExit(Edit20, &MainWindow::Edit20Exit);
  BindExit(Edit21, &MainWindow::Edit21Exit);
  BindExit(Edit22, &MainWindow::Edit22Exit);
  Bind(Button7, &MainWindow::Button7Click);
}

// [OH-] from [H+]; the quotient is shown as computed, not stored.
void MainWindow::Edit19Exit(TObject*) {
  ConcH = ParseNumber(Edit19->Text());
  Edit20->SetText(FormatExponent(kIonicProduct / ConcH, 6, 4));
}

// [H+] from [OH-].
void MainWindow::Edit20Exit(TObject*) {
  ConcOH = ParseNumber(Edit20->Text());
  Edit19->SetText(FormatExponent(kIonicProduct / ConcOH, 6, 4));
}

// [H+] = 10^-pH, as e^(ln 10 x -pH).
void MainWindow::Edit21Exit(TObject*) {
  MoinsPH = ParseNumber(Edit21->Text());
  MoinsPH = -MoinsPH;
  Resultat = Exp(Ln10() * MoinsPH);
  Edit22->SetText(FormatExponent(Resultat, 6, 4));
}

// pH = -ln [H+] / ln 10.
void MainWindow::Edit22Exit(TObject*) {
  ConcH = ParseNumber(Edit22->Text());
  Resultat = -Ln(ConcH) / Ln10();
  Edit21->SetText(FormatFixed(Resultat, 4, 2));
}

// Every box is read first; then each quantity found equal to 0 is computed
// and written back into its working value, so a later formula of the same
// click uses it. Resultat is left alone.
void MainWindow::Button7Click(TObject*) {
  ConcH = ParseNumber(Edit23->Text());
  ConcMassique = ParseNumber(Edit24->Text());
  MasseMolaire = ParseNumber(Edit25->Text());

  if (ConcH == 0) {
    ConcH = ConcMassique / MasseMolaire;
    Edit23->SetText(FormatExponent(ConcH, 6, 4));
  }
  if (ConcMassique == 0) {
    ConcMassique = ConcH * MasseMolaire;
    Edit24->SetText(FormatFixed(ConcMassique, 6, 4));
  }
  if (MasseMolaire == 0) {
    MasseMolaire = ConcMassique / ConcH;
    Edit25->SetText(FormatFixed(MasseMolaire, 6, 4));
  }
}

}  // namespace korva
