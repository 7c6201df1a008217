// Page "Gaz": the ideal gas law P x V = n x R x T, solved for whichever of
// its four quantities holds 0.
#include "app/Unit1.h"

namespace korva {
namespace {

// The gas constant as the page applies it, in J/mol/K, to the numbers as
// typed (no unit conversion): 2270 x 1 = 1 x 8.316 x 273 to four digits.
const Extended R = 8.316L;

}  // namespace

void TForm1::CreateGasPage() {
  GroupBox1 = new TGroupBox(TabSheet1, "GroupBox1", {32, 8, 465, 65}, "Loi de Mariotte",
                            "Mettre un 0 dans la case où vous voulez le résultat");
  Edit1 = new TEdit(GroupBox1, "Edit1", {8, 22, 73, 21}, "2270", "pression en Pascal");
  Label1 = new TLabel(GroupBox1, "Label1", {89, 26, 5, 13}, "x");
  Edit2 = new TEdit(GroupBox1, "Edit2", {98, 22, 41, 21}, "1", "Volume en litres");
  Label2 = new TLabel(GroupBox1, "Label2", {147, 26, 6, 13}, "=");
  Edit3 = new TEdit(GroupBox1, "Edit3", {164, 22, 41, 21}, "1",
                    "Nombre de moles (masse/masse molaire)");
  Label3 = new TLabel(GroupBox1, "Label3", {213, 26, 5, 13}, "x");
  Label5 = new TLabel(GroupBox1, "Label5", {230, 26, 8, 13}, "R", "8,316 J/mol/K");
  Label4 = new TLabel(GroupBox1, "Label4", {247, 26, 5, 13}, "x");
  Edit4 = new TEdit(GroupBox1, "Edit4", {264, 22, 41, 21}, "273",
                    "Température en Kelvin (=273+°O)");
  Button1 = new TButton(GroupBox1, "Button1", {376, 20, 75, 25}, "Calculer");
  platform::SetTabOrder({Edit1, Edit2, Edit3, Edit4, Button1});
  Bind(Button1, &TForm1::Button1Click);
}

// Every box is read first; then each quantity found equal to 0 is computed
// from the values as read. A computed value goes into Resultat and its box
// only, never back into its working value: a later formula of the same
// click still sees 0 there.
void TForm1::Button1Click(TObject*) {
  Pression = ParseNumber(Edit1->Text());
  Volume = ParseNumber(Edit2->Text());
  NbMoles = ParseNumber(Edit3->Text());
  Temperature = ParseNumber(Edit4->Text());

  if (Pression == 0) {
    Resultat = R * NbMoles * Temperature / Volume;
    Edit1->SetText(FormatShort(Resultat));
  }
  if (Volume == 0) {
    Resultat = R * NbMoles * Temperature / Pression;
    Edit2->SetText(FormatShort(Resultat));
  }
  if (NbMoles == 0) {
    Resultat = (Pression * Volume) / (R * Temperature);
    Edit3->SetText(FormatShort(Resultat));
  }
  if (Temperature == 0) {
    Resultat = (Pression * Volume) / (R * NbMoles);
    Edit4->SetText(FormatShort(Resultat));
  }
}

}  // namespace korva
