/*
 * Builds three formulas: two rows placed directly in the group and, below them, a panel holding
 * the third and the only button. Boxes and button go through binding_, while brackets, signs and
 * the fraction bar are fixed drawing.
 */
#include "app/ph_page.h"

#include "app/formula_labels.h"

namespace korva {

using platform::Label;
using platform::Panel;
using platform::RectangleShape;

PhPage::PhPage(QWidget* sheet, platform::WindowSession& session) : binding_(session) {
  group = binding_.AddGroup(sheet, "GroupBox7", {32, 32, 457, 233});
  // [ H+ ] x [ OH- ] = 10^-14
  Bracket(group, "Label43", {40, 24, 7, 29}, "[");
  ionicHydrogenBox = binding_.AddBox(group, "Edit19", {48, 28, 73, 21});
  Bracket(group, "Label44", {128, 24, 7, 29}, "]");
  new Label(group, "Label45", {144, 32, 5, 13}, "x");
  Bracket(group, "Label46", {152, 24, 7, 29}, "[");
  ionicHydroxideBox = binding_.AddBox(group, "Edit20", {160, 28, 73, 21});
  Bracket(group, "Label47", {232, 24, 7, 29}, "]");
  powerOfTenLabel = new Label(group, "Label48", {248, 32, 21, 13}, "= 10");
  // Sits 16 pixels above "= 10" (16 against 32) and starts just past its right edge (248 + 21 =
  // 269), so it reads as an exponent.
  exponentLabel = new Label(group, "Label49", {272, 16, 15, 13}, "-14");
  // pH = - log [ H+ ]
  phBox = binding_.AddBox(group, "Edit21", {48, 72, 65, 21});
  minusLogLabel = new Label(group, "Label50", {120, 76, 29, 13}, "= - log");
  Bracket(group, "Label51", {152, 68, 7, 29}, "[");
  phHydrogenBox = binding_.AddBox(group, "Edit22", {160, 72, 73, 21});
  Bracket(group, "Label52", {232, 68, 7, 29}, "]");

  // [ H+ ] = mass concentration over molar mass
  massPanel = new Panel(group, "Panel1", {24, 112, 401, 105});
  // Positions are now relative to the panel: 24 + 16 = 40 puts this bracket under those of the
  // rows above.
  Bracket(massPanel, "Label54", {16, 34, 7, 29}, "[");
  massHydrogenBox = binding_.AddBox(massPanel, "Edit23", {24, 38, 81, 21});
  Bracket(massPanel, "Label55", {104, 34, 7, 29}, "]");
  new Label(massPanel, "Label53", {112, 42, 6, 13}, "=", "=");
  massConcentrationBox = binding_.AddBox(massPanel, "Edit24", {128, 20, 81, 21});
  fractionBar = new RectangleShape(massPanel, "Shape2", {128, 48, 85, 1});
  molarMassBox = binding_.AddBox(massPanel, "Edit25", {128, 52, 81, 21});
  solveButton = binding_.AddButton(massPanel, "Button7", {310, 40, 75, 25});
  // Runs last, since it needs the pointers filled in above.
  platform::SetTabOrder({ionicHydrogenBox, ionicHydroxideBox, phBox, phHydrogenBox, massHydrogenBox,
                         massConcentrationBox, molarMassBox, solveButton});
}

}  // namespace korva
