// The leak page bound to its calculations: clicks show their results, a
// fault keeps the earlier writes on screen, the released row takes the last
// result of any page, and the drawn formula, the list and the tab order.
#include "platform/fonts.h"
#include "shown_form_fixture.h"

namespace korva::testing {
namespace {

TEST_F(FormTest, LeakDensityClickShowsTheDensity) {
  LeakPage& page = *form->leakPage();
  page.densityButton->click();
  EXPECT_EQ(page.densityBox->Text(), "1,43400");
  EXPECT_EQ(page.molarMassBox->Text(), "71");
  EXPECT_EQ(form->sharedValues().molarMass.value(), 71.0f);
  EXPECT_TRUE(boxes.empty());
}

// The density is written, then the molar mass step divides by zero: the
// density stays on screen behind the one report.
TEST_F(FormTest, LeakDensityFaultKeepsTheDensityWritten) {
  LeakPage& page = *form->leakPage();
  page.molarMassBox->SetText("0");
  page.gasPercentBox->SetText("0");
  page.densityButton->click();
  ExpectOnlyReport("Division flottante par zéro.");
  EXPECT_EQ(page.densityBox->Text(), "1,00000");
  EXPECT_EQ(page.molarMassBox->Text(), "0");
  EXPECT_EQ(page.gasPercentBox->Text(), "0");
}

// The picked kind reaches the calculation; none picked is the leak page's
// own fault, with both captions as designed.
TEST_F(FormTest, LeakFlowFollowsThePickedKind) {
  LeakPage& page = *form->leakPage();
  page.flowButton->click();
  ExpectOnlyReport("Choisissez le type de fuite.");
  EXPECT_EQ(page.flowLabel->Caption(), "Résultat");
  EXPECT_EQ(page.massFlowFactorLabel->Caption(), "Débit massique");

  boxes.clear();
  page.leakKindList->setCurrentIndex(1);
  page.flowButton->click();
  EXPECT_EQ(page.flowLabel->Caption(), "1,571");
  EXPECT_EQ(page.massFlowFactorLabel->Caption(), "1,571");
  EXPECT_TRUE(SameBits(form->sharedValues().lastResult.value(), 1.57079649f));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FormTest, LeakCtaFaultKeepsTheConcentrationWritten) {
  LeakPage& page = *form->leakPage();
  page.ctaButton->click();
  ExpectOnlyReport("Opération flottante incorrecte.");
  EXPECT_EQ(page.concentrationBox->Text(), "0,000E+00");
  EXPECT_EQ(page.leakFlowBox->Text(), "0");
}

// The released share of whatever the window computed last, on this page or
// another; a fault in the percentage leaves both results as they were.
TEST_F(FormTest, ReleasedVapourUsesTheLastResultOfAnyPage) {
  LeakPage& page = *form->leakPage();
  page.releasedButton->click();
  EXPECT_EQ(page.releasedFlowLabel->Caption(), "= 0,000");
  EXPECT_EQ(page.leakFlowBox->Text(), "0,000");

  page.leakKindList->setCurrentIndex(0);
  page.flowButton->click();
  page.releasedButton->click();
  EXPECT_EQ(page.releasedFlowLabel->Caption(), "= 2,513");

  form->gasLawPage()->pressureBox->SetText("0");
  form->gasLawPage()->solveButton->click();  // 2270,26806640625
  page.releasedButton->click();
  EXPECT_EQ(page.releasedFlowLabel->Caption(), "= 908,107");
  EXPECT_EQ(page.leakFlowBox->Text(), "908,107");
  EXPECT_EQ(page.massFlowFactorLabel->Caption(), "6,283");

  form->conversionsPage()->ppmBox->SetText("0");
  form->conversionsPage()->concentrationButton->click();  // 3380,28173828125
  page.releasedButton->click();
  EXPECT_EQ(page.releasedFlowLabel->Caption(), "= 1352,110");

  page.releasedPercentBox->SetText("4O");
  page.releasedButton->click();
  EXPECT_EQ(page.releasedFlowLabel->Caption(), "= 1352,110");
  EXPECT_EQ(page.leakFlowBox->Text(), "1352,110");
  EXPECT_EQ(boxes,
            std::vector<ShownBox>{ErrorReport("'4O' n'est pas une valeur flottante correcte.")});
}

TEST_F(FormTest, LeakKindListCanOnlyBePicked) {
  DropDownList* list = form->leakPage()->leakKindList;
  EXPECT_EQ(Find<DropDownList>("ComboBox2"), list);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemText(0), "Mono-Phasique");
  EXPECT_EQ(list->itemText(1), "Bi-Phasique");
  EXPECT_EQ(list->itemText(2), "Vapeur");
  EXPECT_FALSE(list->isEditable());
  EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_EQ(list->Text(), "");
  EXPECT_EQ(platform::ShownHint(list), "Choisissez le type de fuite");
}

// The dot over the m, the radical and its bar over the two boxes under it,
// and the brackets around the concentration box.
TEST_F(FormTest, LeakFormulaIsDrawn) {
  const LeakPage& page = *form->leakPage();
  Label* dot = Find<Label>("Label60");
  Label* mass = Find<Label>("Label59");
  Label* radical = Find<Label>("Label63");
  Label* bar = Find<Label>("Label64");
  EXPECT_EQ(dot->Caption(), ".");
  EXPECT_EQ(dot->font().pixelSize(), 32);
  EXPECT_EQ(dot->x(), mass->x());
  EXPECT_LT(dot->y(), mass->y());
  EXPECT_EQ(radical->Caption(), platform::kRadicalSign);
  EXPECT_EQ(radical->font().pixelSize(), 32);
  EXPECT_TRUE(radical->font().bold());
  EXPECT_EQ(bar->Caption(), "________");
  EXPECT_EQ(bar->x(), page.fluidDensityBox->x());
  EXPECT_GE(bar->geometry().right(), page.pressureDropBox->geometry().right() - 4);
  for (Label* bracket : {Find<Label>("Label75"), Find<Label>("Label76")}) {
    EXPECT_EQ(bracket->font().pixelSize(), 24);
    EXPECT_EQ(bracket->height(), 29);
    EXPECT_EQ(page.concentrationBox->y() - bracket->y(), 4);
  }
}

// Tab runs through the page in its designed order: the density group, then
// the list, the boxes of the first two rows, the released row's button
// before the flow's, the third row.
TEST_F(ShownFormTest, LeakTabOrder) {
  const LeakPage& page = *form->leakPage();
  const std::vector<QWidget*> order{
      page.densityBox,         page.molarMassBox,    page.gasPercentBox,   page.densityButton,
      page.leakKindList,       page.holeDiameterBox, page.fluidDensityBox, page.pressureDropBox,
      page.releasedPercentBox, page.releasedButton,  page.flowButton,      page.concentrationBox,
      page.leakFlowBox,        page.ctaBox,          page.ctaButton};
  Enter(page.densityBox);
  std::vector<QWidget*> visited{Focused()};
  for (size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, order);
}

}  // namespace
}  // namespace korva::testing
