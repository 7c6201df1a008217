#include "app/gas_law_page.h"

#include "platform/application.h"

namespace korva {

using platform::Button;
using platform::EntryBox;
using platform::GroupBox;
using platform::Label;

//   [pressure] x [volume] = [moles] x R x [temperature]   [Calculer]
GasLawPage::GasLawPage(QWidget* sheet, calc::SharedValues& shared) {
  group = new GroupBox(sheet, "GroupBox1", {32, 8, 465, 65}, "Loi de Mariotte",
                       "Mettre un 0 dans la case où vous voulez le résultat");
  pressureBox = new EntryBox(group, "Edit1", {8, 22, 73, 21}, state.pressureText.c_str(),
                             "pression en Pascal");
  new Label(group, "Label1", {89, 26, 5, 13}, "x");
  volumeBox =
      new EntryBox(group, "Edit2", {98, 22, 41, 21}, state.volumeText.c_str(), "Volume en litres");
  new Label(group, "Label2", {147, 26, 6, 13}, "=");
  molesBox = new EntryBox(group, "Edit3", {164, 22, 41, 21}, state.molesText.c_str(),
                          "Nombre de moles (masse/masse molaire)");
  new Label(group, "Label3", {213, 26, 5, 13}, "x");
  new Label(group, "Label5", {230, 26, 8, 13}, "R", "8,316 J/mol/K");
  new Label(group, "Label4", {247, 26, 5, 13}, "x");
  temperatureBox = new EntryBox(group, "Edit4", {264, 22, 41, 21}, state.temperatureText.c_str(),
                                "Température en Kelvin (=273+°O)");
  solveButton = new Button(group, "Button1", {376, 20, 75, 25}, "Calculer");
  platform::SetTabOrder({pressureBox, volumeBox, molesBox, temperatureBox, solveButton});

  binding_.BindText(pressureBox, state.pressureText);
  binding_.BindText(volumeBox, state.volumeText);
  binding_.BindText(molesBox, state.molesText);
  binding_.BindText(temperatureBox, state.temperatureText);
  binding_.OnClick(solveButton, [this, &shared] {
    calc::SolveGasLaw(state, shared, platform::DecimalSeparator());
  });
}

}  // namespace korva
