// The TNT equivalence page bound to its calculations: each click shows its
// results, the equivalent mass goes on into the reduced-distance group, a
// fault is reported once with the boxes as left, and the drawn formulas.
#include <QFontMetrics>

#include "form_fixture.h"
#include "platform/fonts.h"

namespace korva::testing {
namespace {

// One click on each button goes from a product to a distance: the mass the
// first group shows is the mass the second group reads.
TEST_F(FormTest, TntClicksShowTheMassThenTheDistance) {
  TntPage& page = *form->tntPage();
  page.yieldBox->SetText("100");
  page.productMassBox->SetText("1000");
  page.heatOfReactionBox->SetText("4690");
  page.equivalenceButton->click();
  EXPECT_EQ(page.equivalentMassLabel->Caption(), "1000,00");
  EXPECT_EQ(page.equivalentMassBox->Text(), "1000,00");
  EXPECT_EQ(form->sharedValues().lastResult.value(), 1000.0f);

  page.radiusBox->SetText("0");
  page.reducedDistanceBox->SetText("15");
  page.distanceButton->click();
  EXPECT_EQ(page.radiusBox->Text(), "150,0");
  EXPECT_EQ(page.equivalentMassBox->Text(), "1000,00");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FormTest, TntFaultIsReportedOnceAndBoxesKeepTheirTexts) {
  TntPage& page = *form->tntPage();
  page.radiusBox->SetText("0");
  page.equivalentMassBox->SetText("-8");
  form->sharedValues().lastResult = Extended(42);
  page.distanceButton->click();
  ExpectOnlyReport("Opération flottante incorrecte.");
  EXPECT_EQ(page.radiusBox->Text(), "0");
  EXPECT_EQ(page.reducedDistanceBox->Text(), "1");
  EXPECT_EQ(page.equivalentMassBox->Text(), "-8");
  EXPECT_EQ(form->sharedValues().lastResult.value(), 42.0f);

  boxes.clear();
  page.heatOfReactionBox->SetText("");
  page.equivalenceButton->click();
  ExpectOnlyReport("'' n'est pas une valeur flottante correcte.");
  EXPECT_EQ(page.equivalentMassLabel->Caption(), "Masse éq. ");
  EXPECT_EQ(page.equivalentMassBox->Text(), "-8");
}

TEST_F(FormTest, TntEquivalentMassLabelSizesToItsResult) {
  TntPage& page = *form->tntPage();
  page.yieldBox->SetText("100");
  page.productMassBox->SetText("123456");
  page.heatOfReactionBox->SetText("4690");
  page.equivalenceButton->click();
  EXPECT_EQ(page.equivalentMassLabel->Caption(), "1,2346E5");
  EXPECT_GE(page.equivalentMassLabel->width(), page.equivalentMassLabel->sizeHint().width());
  EXPECT_EQ(platform::ShownHint(page.equivalentMassLabel), "Masse équivalente en kg");
}

// The fraction: two numerator boxes over a one-pixel bar, 4690 under it.
TEST_F(FormTest, TntFractionIsDrawnAsWritten) {
  TntPage& page = *form->tntPage();
  EXPECT_EQ(page.equivalenceGroup->parentWidget(), form->tntSheet);
  EXPECT_EQ(page.equivalenceGroup->geometry(), QRect(40, 24, 457, 97));
  EXPECT_EQ(page.equivalenceGroup->title(), "Calcul de l'équivalence TNT");
  EXPECT_EQ(Find<EntryBox>("Edit7"), page.yieldBox);
  EXPECT_EQ(Find<Button>("Button3"), page.equivalenceButton);
  EXPECT_EQ(page.fractionBar->geometry(), QRect(192, 64, 121, 1));
  EXPECT_EQ(page.productMassBox->geometry(), QRect(192, 40, 49, 21));
  EXPECT_EQ(page.heatOfReactionBox->geometry(), QRect(264, 40, 49, 21));
  EXPECT_EQ(page.tntHeatLabel->Caption(), "4690");
  EXPECT_EQ(page.tntHeatLabel->pos(), QPoint(240, 72));
  EXPECT_EQ(page.yieldBox->geometry(), QRect(120, 54, 49, 21));
  EXPECT_EQ(platform::ShownHint(page.yieldBox), "Rendement en %");
  EXPECT_EQ(platform::ShownHint(page.heatOfReactionBox), "Delta H en kJ/kg");
  EXPECT_EQ(platform::ShownHint(page.equivalenceButton), "");
}

// The cube root: a radical sign from a face that really has it, its small
// index drawn over it, and a bar of large underscores over the mass box.
TEST_F(FormTest, TntRadicalIsDrawnAsWritten) {
  TntPage& page = *form->tntPage();
  EXPECT_EQ(page.distanceGroup->geometry(), QRect(40, 136, 457, 137));
  EXPECT_EQ(page.distanceGroup->title(), "Calcul de la distance réduite");
  EXPECT_EQ(Find<EntryBox>("Edit12"), page.equivalentMassBox);
  EXPECT_EQ(Find<Button>("Button4"), page.distanceButton);
  EXPECT_EQ(page.radicalSign->Caption(), "\u221A");
  EXPECT_EQ(page.radicalSign->pos(), QPoint(200, 48));
  EXPECT_EQ(page.radicalSign->font().pixelSize(), 32);
  EXPECT_TRUE(page.radicalSign->font().bold());
  EXPECT_TRUE(QFontMetrics(page.radicalSign->font()).inFontUcs4(0x221A))
      << page.radicalSign->font().family().toStdString();

  EXPECT_EQ(page.rootIndex->Caption(), "3");
  EXPECT_EQ(page.rootIndex->pos(), QPoint(200, 48));
  const QObjectList& children = page.distanceGroup->children();
  EXPECT_GT(children.indexOf(page.rootIndex), children.indexOf(page.radicalSign));

  EXPECT_EQ(page.radicalBar->Caption(), "___");
  EXPECT_EQ(page.radicalBar->pos(), QPoint(216, 16));
  EXPECT_EQ(page.radicalBar->font().pixelSize(), 32);
  EXPECT_EQ(page.equivalentMassBox->geometry(), QRect(224, 56, 49, 21));
  EXPECT_EQ(page.distanceButton->geometry(), QRect(368, 56, 75, 25));
  EXPECT_EQ(platform::ShownHint(page.radiusBox), "Rayon en mètres");
  EXPECT_EQ(platform::ShownHint(page.reducedDistanceBox), "Distance réduite Lambda");
  EXPECT_EQ(platform::ShownHint(page.equivalentMassBox), "Masse équivalente");
}

}  // namespace
}  // namespace korva::testing
