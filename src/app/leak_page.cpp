/*
 * Lays out the leak calculator as formulas the user fills in: entry boxes stand for the variables
 * and labels supply the signs between them. The constructor does all the work, adding two groups
 * to the sheet, the second with three calculations one below the other. Boxes, list, results and
 * buttons are created through binding_, which ties them to the session, while the fixed signs are
 * plain labels outside it. No arithmetic happens here.
 */
#include "app/leak_page.h"

#include "app/formula_labels.h"

namespace korva {

using platform::Label;
using platform::RectangleShape;

// binding_ is set up before the body runs because the Add calls below go through it. The control
// members have no initial value, so none may be used before the line that creates it.
LeakPage::LeakPage(QWidget* sheet, platform::WindowSession& session) : binding_(session) {
  // d = (M x %) / 29
  densityGroup = binding_.AddGroup(sheet, "GroupBox8", {8, 16, 513, 65});
  densityBox = binding_.AddBox(densityGroup, "Edit26", {56, 30, 57, 21});
  new Label(densityGroup, "Label56", {128, 34, 6, 13}, "=");
  molarMassBox = binding_.AddBox(densityGroup, "Edit27", {152, 16, 41, 21});
  new Label(densityGroup, "Label57", {208, 20, 5, 13}, "x");
  gasPercentBox = binding_.AddBox(densityGroup, "Edit28", {224, 16, 49, 21});
  // The fraction bar runs from 152 to 273 (152 + 121), from the left edge of the molar mass box to
  // the right edge of the percentage box (224 + 49). Moving either box means resizing it.
  new RectangleShape(densityGroup, "Shape3", {152, 40, 121, 1});
  new Label(densityGroup, "Label58", {200, 48, 12, 13}, "29");
  densityButton = binding_.AddButton(densityGroup, "Button8", {432, 20, 75, 25});

  flowGroup = binding_.AddGroup(sheet, "GroupBox9", {8, 88, 513, 209});
  // m-dot = kind x d x root(rho x delta P) = result
  FormulaLabel(flowGroup, "Label60", {8, 16, 9, 37}, ".", platform::WindowFont(32));
  new Label(flowGroup, "Label59", {8, 48, 17, 13}, "m =");
  leakKindList = binding_.AddList(flowGroup, "ComboBox2", {32, 44, 105, 21});
  new Label(flowGroup, "Label61", {144, 48, 5, 13}, "x");
  holeDiameterBox = binding_.AddBox(flowGroup, "Edit29", {152, 44, 41, 21});
  new Label(flowGroup, "Label62", {200, 48, 5, 13}, "x");
  FormulaLabel(flowGroup, "Label63", {208, 40, 19, 35}, platform::kRadicalSign, BoldRadicalFont());
  // The bar of the root is text, so its length depends on the font size and the number of
  // underscores as well as on the rectangle.
  FormulaLabel(flowGroup, "Label64", {224, 16, 104, 29}, "________", platform::WindowFont(24));
  fluidDensityBox = binding_.AddBox(flowGroup, "Edit30", {224, 44, 41, 21});
  new Label(flowGroup, "Label65", {272, 48, 5, 13}, "x");
  pressureDropBox = binding_.AddBox(flowGroup, "Edit31", {280, 44, 49, 21});
  new Label(flowGroup, "Label66", {336, 48, 6, 13}, "=");
  flowLabel = binding_.AddResult(flowGroup, "Label67", {352, 48, 39, 13});
  flowButton = binding_.AddButton(flowGroup, "Button10", {432, 40, 75, 25});
  // m = percentage x flow = released flow
  new Label(flowGroup, "Label68", {8, 80, 298, 13},
            "Pour les fuites mono et bi phasiques, quantité de gaz relachée :");
  new Label(flowGroup, "Label71", {32, 112, 17, 13}, "m =", "En kg/s");
  releasedPercentBox = binding_.AddBox(flowGroup, "Edit32", {72, 108, 49, 21});
  new Label(flowGroup, "Label73", {136, 112, 5, 13}, "x");
  // A result label although it stands as a factor in the formula: the flow is shown here, not
  // typed.
  massFlowFactorLabel = binding_.AddResult(flowGroup, "Label74", {152, 112, 72, 13});
  releasedFlowLabel = binding_.AddResult(flowGroup, "Label84", {248, 112, 6, 13});
  releasedButton = binding_.AddButton(flowGroup, "Button9", {432, 104, 75, 25});
  // [C] = flow x CTA
  new Label(flowGroup, "Label72", {16, 144, 235, 13},
            "Calcul de la concentration en fonction du CTA lu :");
  Bracket(flowGroup, "Label75", {16, 168, 7, 29}, "[");
  concentrationBox = binding_.AddBox(flowGroup, "Edit33", {24, 172, 41, 21});
  Bracket(flowGroup, "Label76", {72, 168, 7, 29}, "]");
  new Label(flowGroup, "Label77", {96, 176, 6, 13}, "=");
  leakFlowBox = binding_.AddBox(flowGroup, "Edit34", {120, 172, 65, 21});
  new Label(flowGroup, "Label79", {200, 176, 5, 13}, "x");
  ctaBox = binding_.AddBox(flowGroup, "Edit35", {216, 172, 65, 21});
  ctaButton = binding_.AddButton(flowGroup, "Button11", {430, 168, 75, 25});

  // Set explicitly because creation order would differ: here releasedButton comes before
  // flowButton.
  platform::SetTabOrder({densityBox, molarMassBox, gasPercentBox, densityButton, leakKindList,
                         holeDiameterBox, fluidDensityBox, pressureDropBox, releasedPercentBox,
                         releasedButton, flowButton, concentrationBox, leakFlowBox, ctaBox,
                         ctaButton});
  for (Label* result : {flowLabel, massFlowFactorLabel, releasedFlowLabel})
    result->AllowSelection();
}

}  // namespace korva
