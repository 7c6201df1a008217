#include "app/tnt_page.h"

#include "app/formula_labels.h"
#include "platform/fonts.h"

namespace korva {
namespace {

using platform::Label;
using platform::RectangleShape;

}  // namespace

TntPage::TntPage(QWidget* sheet, platform::WindowSession& session) : binding_(session) {
  // Masse éq. = yield x (product mass x delta H) / 4690, as written: the two
  // numerator boxes over a one-pixel bar, "4690" under it.
  equivalenceGroup = binding_.AddGroup(sheet, "GroupBox3", {40, 24, 457, 97});
  equivalentMassLabel = binding_.AddResult(equivalenceGroup, "Label13", {40, 58, 52, 13});
  new Label(equivalenceGroup, "Label17", {104, 58, 6, 13}, "=");
  yieldBox = binding_.AddBox(equivalenceGroup, "Edit7", {120, 54, 49, 21});
  new Label(equivalenceGroup, "Label14", {176, 58, 5, 13}, "x");
  productMassBox = binding_.AddBox(equivalenceGroup, "Edit8", {192, 40, 49, 21});
  new Label(equivalenceGroup, "Label15", {248, 44, 5, 13}, "x");
  heatOfReactionBox = binding_.AddBox(equivalenceGroup, "Edit9", {264, 40, 49, 21});
  fractionBar = new RectangleShape(equivalenceGroup, "Shape1", {192, 64, 121, 1});
  tntHeatLabel = new Label(equivalenceGroup, "Label16", {240, 72, 24, 13}, "4690");
  equivalenceButton = binding_.AddButton(equivalenceGroup, "Button3", {360, 48, 75, 25});
  platform::SetTabOrder({yieldBox, productMassBox, heatOfReactionBox, equivalenceButton});
  equivalentMassLabel->AllowSelection();

  // R = lambda x cube root of M: a radical sign with its small index "3",
  // and a row of large underscores as its bar over the mass box.
  distanceGroup = binding_.AddGroup(sheet, "GroupBox4", {40, 136, 457, 137});
  radiusBox = binding_.AddBox(distanceGroup, "Edit10", {48, 56, 49, 21});
  new Label(distanceGroup, "Label18", {104, 58, 6, 13}, "=");
  reducedDistanceBox = binding_.AddBox(distanceGroup, "Edit11", {128, 56, 49, 21});
  radicalSign = new Label(distanceGroup, "Label20", {200, 48, 19, 35}, "");
  radicalSign->setFont(BoldRadicalFont());
  radicalSign->SetCaption(platform::kRadicalSign);
  // Created after the radical sign, so drawn over its upper left corner.
  rootIndex = new Label(distanceGroup, "Label21", {200, 48, 6, 13}, "3");
  radicalBar = new Label(distanceGroup, "Label22", {216, 16, 54, 37}, "");
  radicalBar->setFont(platform::WindowFont(32));
  radicalBar->SetCaption("___");
  equivalentMassBox = binding_.AddBox(distanceGroup, "Edit12", {224, 56, 49, 21});
  distanceButton = binding_.AddButton(distanceGroup, "Button4", {368, 56, 75, 25});
  platform::SetTabOrder({radiusBox, reducedDistanceBox, equivalentMassBox, distanceButton});
}

}  // namespace korva
