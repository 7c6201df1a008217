#include "app/leak_page.h"

#include "app/formula_labels.h"
#include "platform/application.h"

namespace korva {

using platform::Button;
using platform::DropDownList;
using platform::EntryBox;
using platform::GroupBox;
using platform::Label;
using platform::RectangleShape;

LeakPage::LeakPage(QWidget* sheet, calc::SharedValues& shared) {
  // d = (M x %) / 29
  densityGroup = new GroupBox(sheet, "GroupBox8", {8, 16, 513, 65}, "Densité des gaz dans l'air");
  densityBox = new EntryBox(densityGroup, "Edit26", {56, 30, 57, 21}, state.densityText.c_str(),
                            "Densité dans l'aire");
  new Label(densityGroup, "Label56", {128, 34, 6, 13}, "=");
  molarMassBox = new EntryBox(densityGroup, "Edit27", {152, 16, 41, 21},
                              state.molarMassText.c_str(), "Masse molaire du gaz");
  new Label(densityGroup, "Label57", {208, 20, 5, 13}, "x");
  gasPercentBox = new EntryBox(densityGroup, "Edit28", {224, 16, 49, 21},
                               state.gasPercentText.c_str(), "Pourcentage du gaz dans l'air");
  new RectangleShape(densityGroup, "Shape3", {152, 40, 121, 1});
  new Label(densityGroup, "Label58", {200, 48, 12, 13}, "29");
  densityButton = new Button(densityGroup, "Button8", {432, 20, 75, 25}, "Calculer",
                             "Mettre un 0 dans le champ du résultat recherché");

  flowGroup = new GroupBox(sheet, "GroupBox9", {8, 88, 513, 209}, "Débit de fuites");
  // m-dot = kind x d x root(rho x delta P) = result
  FormulaLabel(flowGroup, "Label60", {8, 16, 9, 37}, ".", platform::WindowFont(32));
  new Label(flowGroup, "Label59", {8, 48, 17, 13}, "m =");
  leakKindList = new DropDownList(
      flowGroup, "ComboBox2", {32, 44, 105, 21},
      {calc::kLeakKinds[0].name, calc::kLeakKinds[1].name, calc::kLeakKinds[2].name},
      calc::kChooseLeakKind);
  new Label(flowGroup, "Label61", {144, 48, 5, 13}, "x");
  holeDiameterBox = new EntryBox(flowGroup, "Edit29", {152, 44, 41, 21},
                                 state.holeDiameterText.c_str(), "Diametre de la fuite en mm");
  new Label(flowGroup, "Label62", {200, 48, 5, 13}, "x");
  FormulaLabel(flowGroup, "Label63", {208, 40, 19, 35}, platform::kRadicalSign, BoldRadicalFont());
  FormulaLabel(flowGroup, "Label64", {224, 16, 104, 29}, "________", platform::WindowFont(24));
  fluidDensityBox = new EntryBox(flowGroup, "Edit30", {224, 44, 41, 21},
                                 state.fluidDensityText.c_str(), "Rho en kg/m3");
  new Label(flowGroup, "Label65", {272, 48, 5, 13}, "x");
  pressureDropBox =
      new EntryBox(flowGroup, "Edit31", {280, 44, 49, 21}, state.pressureDropText.c_str(),
                   "Delta P en Pascals (Attention si fuite vapeur, mettre la PVS !)");
  new Label(flowGroup, "Label66", {336, 48, 6, 13}, "=");
  flowResult =
      new Label(flowGroup, "Label67", {352, 48, 39, 13}, state.flowResult.c_str(), "en kg/s");
  flowButton = new Button(flowGroup, "Button10", {432, 40, 75, 25}, "Calculer");
  // m = percentage x flow = released flow
  new Label(flowGroup, "Label68", {8, 80, 298, 13},
            "Pour les fuites mono et bi phasiques, quantité de gaz relachée :");
  new Label(flowGroup, "Label71", {32, 112, 17, 13}, "m =", "En kg/s");
  releasedPercentBox =
      new EntryBox(flowGroup, "Edit32", {72, 108, 49, 21}, state.releasedPercentText.c_str(),
                   "Pourcentage de vapeurs relachées = gaz + Aérosols + Evaporation de flaque");
  new Label(flowGroup, "Label73", {136, 112, 5, 13}, "x");
  massFlowFactor =
      new Label(flowGroup, "Label74", {152, 112, 72, 13}, state.massFlowFactor.c_str());
  releasedFlowResult = new Label(flowGroup, "Label84", {248, 112, 6, 13},
                                 state.releasedFlowResult.c_str(), "en kg/s");
  releasedButton = new Button(flowGroup, "Button9", {432, 104, 75, 25}, "Calculer");
  // [C] = flow x CTA
  new Label(flowGroup, "Label72", {16, 144, 235, 13},
            "Calcul de la concentration en fonction du CTA lu :");
  Bracket(flowGroup, "Label75", {16, 168, 7, 29}, "[");
  concentrationBox = new EntryBox(flowGroup, "Edit33", {24, 172, 41, 21},
                                  state.concentrationText.c_str(), "Concentration en kg/m3");
  Bracket(flowGroup, "Label76", {72, 168, 7, 29}, "]");
  new Label(flowGroup, "Label77", {96, 176, 6, 13}, "=");
  leakFlowBox = new EntryBox(flowGroup, "Edit34", {120, 172, 65, 21}, state.leakFlowText.c_str(),
                             "Débit de fuite en kg/s");
  new Label(flowGroup, "Label79", {200, 176, 5, 13}, "x");
  ctaBox = new EntryBox(flowGroup, "Edit35", {216, 172, 65, 21}, state.ctaText.c_str(), "CTA");
  ctaButton = new Button(flowGroup, "Button11", {430, 168, 75, 25}, "Calculer");

  platform::SetTabOrder({densityBox, molarMassBox, gasPercentBox, densityButton, leakKindList,
                         holeDiameterBox, fluidDensityBox, pressureDropBox, releasedPercentBox,
                         releasedButton, flowButton, concentrationBox, leakFlowBox, ctaBox,
                         ctaButton});
  for (Label* result : {flowResult, massFlowFactor, releasedFlowResult}) result->AllowSelection();

  binding_.BindText(densityBox, state.densityText);
  binding_.BindText(molarMassBox, state.molarMassText);
  binding_.BindText(gasPercentBox, state.gasPercentText);
  binding_.BindChoice(leakKindList, state.leakKind);
  binding_.BindText(holeDiameterBox, state.holeDiameterText);
  binding_.BindText(fluidDensityBox, state.fluidDensityText);
  binding_.BindText(pressureDropBox, state.pressureDropText);
  binding_.BindCaption(flowResult, state.flowResult);
  binding_.BindText(releasedPercentBox, state.releasedPercentText);
  binding_.BindCaption(massFlowFactor, state.massFlowFactor);
  binding_.BindCaption(releasedFlowResult, state.releasedFlowResult);
  binding_.BindText(concentrationBox, state.concentrationText);
  binding_.BindText(leakFlowBox, state.leakFlowText);
  binding_.BindText(ctaBox, state.ctaText);
  binding_.OnClick(densityButton, [this, &shared] {
    calc::ComputeGasDensity(state, shared, platform::DecimalSeparator());
  });
  binding_.OnClick(flowButton, [this, &shared] {
    calc::ComputeLeakFlow(state, shared, platform::DecimalSeparator());
  });
  binding_.OnClick(releasedButton, [this, &shared] {
    calc::ComputeReleasedVapour(state, shared, platform::DecimalSeparator());
  });
  binding_.OnClick(ctaButton,
                   [this] { calc::SolveCtaConcentration(state, platform::DecimalSeparator()); });
}

}  // namespace korva
