#include "app/tnt_page.h"

#include "app/formula_labels.h"
#include "platform/application.h"
#include "platform/fonts.h"

namespace korva {
namespace {

using platform::Button;
using platform::EntryBox;
using platform::GroupBox;
using platform::Label;
using platform::RectangleShape;

}  // namespace

TntPage::TntPage(QWidget* sheet, calc::SharedValues& shared) {
  // Masse éq. = yield x (product mass x delta H) / 4690, as written: the two
  // numerator boxes over a one-pixel bar, "4690" under it.
  equivalenceGroup =
      new GroupBox(sheet, "GroupBox3", {40, 24, 457, 97}, "Calcul de l'équivalence TNT");
  equivalentMassLabel = new Label(equivalenceGroup, "Label13", {40, 58, 52, 13},
                                  state.equivalentMassResult.c_str(), "Masse équivalente en kg");
  new Label(equivalenceGroup, "Label17", {104, 58, 6, 13}, "=");
  yieldBox = new EntryBox(equivalenceGroup, "Edit7", {120, 54, 49, 21}, state.yieldText.c_str(),
                          "Rendement en %");
  new Label(equivalenceGroup, "Label14", {176, 58, 5, 13}, "x");
  productMassBox = new EntryBox(equivalenceGroup, "Edit8", {192, 40, 49, 21},
                                state.productMassText.c_str(), "Masse de produit en kg");
  new Label(equivalenceGroup, "Label15", {248, 44, 5, 13}, "x");
  heatOfReactionBox = new EntryBox(equivalenceGroup, "Edit9", {264, 40, 49, 21},
                                   state.heatOfReactionText.c_str(), "Delta H en kJ/kg");
  fractionBar = new RectangleShape(equivalenceGroup, "Shape1", {192, 64, 121, 1});
  tntHeatLabel = new Label(equivalenceGroup, "Label16", {240, 72, 24, 13}, "4690");
  equivalenceButton = new Button(equivalenceGroup, "Button3", {360, 48, 75, 25}, "Calculer");
  platform::SetTabOrder({yieldBox, productMassBox, heatOfReactionBox, equivalenceButton});
  equivalentMassLabel->AllowSelection();

  // R = lambda x cube root of M: a radical sign with its small index "3",
  // and a row of large underscores as its bar over the mass box.
  distanceGroup =
      new GroupBox(sheet, "GroupBox4", {40, 136, 457, 137}, "Calcul de la distance réduite");
  radiusBox = new EntryBox(distanceGroup, "Edit10", {48, 56, 49, 21}, state.radiusText.c_str(),
                           "Rayon en mètres");
  new Label(distanceGroup, "Label18", {104, 58, 6, 13}, "=");
  reducedDistanceBox = new EntryBox(distanceGroup, "Edit11", {128, 56, 49, 21},
                                    state.reducedDistanceText.c_str(), "Distance réduite Lambda");
  radicalSign = new Label(distanceGroup, "Label20", {200, 48, 19, 35}, "");
  radicalSign->setFont(BoldRadicalFont());
  radicalSign->SetCaption(platform::kRadicalSign);
  // Created after the radical sign, so drawn over its upper left corner.
  rootIndex = new Label(distanceGroup, "Label21", {200, 48, 6, 13}, "3");
  radicalBar = new Label(distanceGroup, "Label22", {216, 16, 54, 37}, "");
  radicalBar->setFont(platform::WindowFont(32));
  radicalBar->SetCaption("___");
  equivalentMassBox = new EntryBox(distanceGroup, "Edit12", {224, 56, 49, 21},
                                   state.equivalentMassText.c_str(), "Masse équivalente");
  distanceButton = new Button(distanceGroup, "Button4", {368, 56, 75, 25}, "Calculer");
  platform::SetTabOrder({radiusBox, reducedDistanceBox, equivalentMassBox, distanceButton});

  binding_.BindText(yieldBox, state.yieldText);
  binding_.BindText(productMassBox, state.productMassText);
  binding_.BindText(heatOfReactionBox, state.heatOfReactionText);
  binding_.BindCaption(equivalentMassLabel, state.equivalentMassResult);
  binding_.BindText(radiusBox, state.radiusText);
  binding_.BindText(reducedDistanceBox, state.reducedDistanceText);
  binding_.BindText(equivalentMassBox, state.equivalentMassText);
  binding_.OnClick(equivalenceButton, [this, &shared] {
    calc::ComputeTntEquivalence(state, shared, platform::DecimalSeparator());
  });
  binding_.OnClick(distanceButton, [this, &shared] {
    calc::SolveReducedDistance(state, shared, platform::DecimalSeparator());
  });
}

}  // namespace korva
