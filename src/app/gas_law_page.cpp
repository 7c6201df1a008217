#include "app/gas_law_page.h"

#include "calc/page_description.h"

namespace korva {

using platform::Label;

//   [pressure] x [volume] = [moles] x R x [temperature]   [Calculer]
GasLawPage::GasLawPage(QWidget* sheet, platform::WindowSession& session) : binding_(session) {
  group = binding_.AddGroup(sheet, "GroupBox1", {32, 8, 465, 65});
  pressureBox = binding_.AddBox(group, "Edit1", {8, 22, 73, 21});
  new Label(group, "Label1", {89, 26, 5, 13}, "x");
  volumeBox = binding_.AddBox(group, "Edit2", {98, 22, 41, 21});
  new Label(group, "Label2", {147, 26, 6, 13}, "=");
  molesBox = binding_.AddBox(group, "Edit3", {164, 22, 41, 21});
  new Label(group, "Label3", {213, 26, 5, 13}, "x");
  // The gas constant's hint is written with the user's separator.
  new Label(group, "Label5", {230, 26, 8, 13}, "R",
            calc::WithDecimalSeparator("8,316 J/mol/K", session.session.Separator()).c_str());
  new Label(group, "Label4", {247, 26, 5, 13}, "x");
  temperatureBox = binding_.AddBox(group, "Edit4", {264, 22, 41, 21});
  solveButton = binding_.AddButton(group, "Button1", {376, 20, 75, 25});
  platform::SetTabOrder({pressureBox, volumeBox, molesBox, temperatureBox, solveButton});
}

}  // namespace korva
