#include "app/ph_page.h"

#include "app/formula_labels.h"
#include "platform/application.h"

namespace korva {

using platform::Button;
using platform::EntryBox;
using platform::GroupBox;
using platform::Label;
using platform::Panel;
using platform::RectangleShape;

PhPage::PhPage(QWidget* sheet, calc::SharedValues& shared) {
  calc::PhState& s = state;
  group = new GroupBox(sheet, "GroupBox7", {32, 32, 457, 233}, "Calculs des pH");
  // [ H+ ] x [ OH- ] = 10^-14
  Bracket(group, "Label43", {40, 24, 7, 29}, "[");
  ionicHydrogenBox = new EntryBox(group, "Edit19", {48, 28, 73, 21}, s.ionicHydrogenText.c_str(),
                                  "Concentration en H+");
  Bracket(group, "Label44", {128, 24, 7, 29}, "]");
  new Label(group, "Label45", {144, 32, 5, 13}, "x");
  Bracket(group, "Label46", {152, 24, 7, 29}, "[");
  ionicHydroxideBox = new EntryBox(group, "Edit20", {160, 28, 73, 21}, s.ionicHydroxideText.c_str(),
                                   "Concentration en OH-");
  Bracket(group, "Label47", {232, 24, 7, 29}, "]");
  powerOfTenLabel = new Label(group, "Label48", {248, 32, 21, 13}, "= 10");
  exponentLabel = new Label(group, "Label49", {272, 16, 15, 13}, "-14");
  // pH = - log [ H+ ]
  phBox = new EntryBox(group, "Edit21", {48, 72, 65, 21}, s.phText.c_str(), "pH");
  minusLogLabel = new Label(group, "Label50", {120, 76, 29, 13}, "= - log");
  Bracket(group, "Label51", {152, 68, 7, 29}, "[");
  phHydrogenBox = new EntryBox(group, "Edit22", {160, 72, 73, 21}, s.phHydrogenText.c_str(),
                               "Concentration en H+");
  Bracket(group, "Label52", {232, 68, 7, 29}, "]");

  // [ H+ ] = mass concentration over molar mass
  massPanel = new Panel(group, "Panel1", {24, 112, 401, 105});
  Bracket(massPanel, "Label54", {16, 34, 7, 29}, "[");
  massHydrogenBox = new EntryBox(massPanel, "Edit23", {24, 38, 81, 21}, s.massHydrogenText.c_str(),
                                 "Concentration en H+");
  Bracket(massPanel, "Label55", {104, 34, 7, 29}, "]");
  new Label(massPanel, "Label53", {112, 42, 6, 13}, "=", "=");
  massConcentrationBox = new EntryBox(massPanel, "Edit24", {128, 20, 81, 21},
                                      s.massConcentrationText.c_str(), "Concentration en g/l");
  fractionBar = new RectangleShape(massPanel, "Shape2", {128, 48, 85, 1});
  molarMassBox = new EntryBox(massPanel, "Edit25", {128, 52, 81, 21}, s.molarMassText.c_str(),
                              "Masse molaire");
  solveButton = new Button(massPanel, "Button7", {310, 40, 75, 25}, "Calculer",
                           "Mettre un 0 dans la case ou vous voulez le résultat");

  // The three [H+] boxes share their hint; a screen reader tells them apart.
  platform::SetAccessibleName(ionicHydrogenBox, "Concentration en H+ du produit ionique");
  platform::SetAccessibleName(phHydrogenBox, "Concentration en H+ du pH");
  platform::SetAccessibleName(massHydrogenBox, "Concentration en H+ de la concentration massique");
  platform::SetTabOrder({ionicHydrogenBox, ionicHydroxideBox, phBox, phHydrogenBox, massHydrogenBox,
                         massConcentrationBox, molarMassBox, solveButton});

  binding_.BindText(ionicHydrogenBox, s.ionicHydrogenText);
  binding_.BindText(ionicHydroxideBox, s.ionicHydroxideText);
  binding_.BindText(phBox, s.phText);
  binding_.BindText(phHydrogenBox, s.phHydrogenText);
  binding_.BindText(massHydrogenBox, s.massHydrogenText);
  binding_.BindText(massConcentrationBox, s.massConcentrationText);
  binding_.BindText(molarMassBox, s.molarMassText);
  binding_.OnExit(ionicHydrogenBox, [this] {
    calc::ConvertHydrogenToHydroxide(state, platform::DecimalSeparator());
  });
  binding_.OnExit(ionicHydroxideBox, [this] {
    calc::ConvertHydroxideToHydrogen(state, platform::DecimalSeparator());
  });
  binding_.OnExit(phBox, [this, &shared] {
    calc::ConvertPhToConcentration(state, shared, platform::DecimalSeparator());
  });
  binding_.OnExit(phHydrogenBox, [this, &shared] {
    calc::ConvertConcentrationToPh(state, shared, platform::DecimalSeparator());
  });
  binding_.OnClick(solveButton, [this, &shared] {
    calc::SolveMassConcentration(state, shared, platform::DecimalSeparator());
  });
}

}  // namespace korva
