// The pH page on a real main window: exit conversions run by real focus
// changes, the panel's click bound to its calculation, and the drawn
// formula.
#include <array>

#include "shown_form_fixture.h"

namespace korva::testing {
namespace {

constexpr float kBefore = 42.0f;

// A few rows of each conversion; the whole table runs on the calculation.
const ExitCase kPhExits[] = {
    {"InitialHGivesOH", "Edit19", "1E-7", "Edit20", "1,00000E-7", {}},
    {"InitialOHGivesH", "Edit20", "1E-7", "Edit19", "1,00000E-7", {}},
    {"ZeroOH", "Edit20", "0", "Edit19", "avant", {}, "Division flottante par zéro."},
    {"PhFourAndHalf", "Edit21", "4,5", "Edit22", "3,16228E-5", 3.16227779e-5f},
    {"HBeyondSingle", "Edit21", "-38,54", "Edit22", "avant", {}, "Débordement flottant."},
    {"PhOfQuarterMilliMolar", "Edit22", "2,5E-4", "Edit21", "3,60", 3.60206f},
    {"LogOfNegative", "Edit22", "-1", "Edit21", "avant", {}, "Opération flottante incorrecte."},
};

class PhExit : public ExitConversion {};

TEST_P(PhExit, TabLeavesTheBox) { RunByTab(); }

INSTANTIATE_TEST_SUITE_P(Cases, PhExit, ::testing::ValuesIn(kPhExits),
                         [](const auto& info) { return std::string(info.param.name); });

// Each exit writes only its partner; every way of leaving counts.
TEST_F(ShownFormTest, PhExitsByShiftTabAndClicks) {
  PhPage& page = *form->phPage();
  Enter(page.ionicHydroxideBox);
  page.ionicHydrogenBox->SetText("2,5E-4");
  page.ionicHydroxideBox->SetText("x");
  page.phBox->SetText("x");
  page.phHydrogenBox->SetText("x");
  // The [OH-] box's "x" faults.
  QTest::keyClick(page.ionicHydroxideBox, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(page.ionicHydrogenBox->hasFocus());
  EXPECT_EQ(page.ionicHydrogenBox->Text(), "2,5E-4");
  QTest::mouseClick(page.phHydrogenBox, Qt::LeftButton);  // [H+] -> [OH-]
  EXPECT_EQ(page.ionicHydroxideBox->Text(), "4,00000E-11");
  page.phHydrogenBox->SetText("1E-7");
  QTest::mouseClick(page.solveButton, Qt::LeftButton);  // [H+] -> pH, then the click
  EXPECT_EQ(page.phBox->Text(), "7,00");
  EXPECT_EQ(page.massHydrogenBox->Text(), "1,69014E-1");
  EXPECT_EQ(page.ionicHydrogenBox->Text(), "2,5E-4");
  EXPECT_EQ(page.ionicHydroxideBox->Text(), "4,00000E-11");
  EXPECT_EQ(boxes,
            std::vector<ShownBox>{ErrorReport("'x' n'est pas une valeur flottante correcte.")});
}

TEST_F(FormTest, PhPanelClickShowsTheSolvedQuantity) {
  PhPage& page = *form->phPage();
  page.massHydrogenBox->SetText("0,1");
  page.massConcentrationBox->SetText("3,65");
  page.molarMassBox->SetText("0");
  form->sharedValues().lastResult = Extended(kBefore);

  page.solveButton->click();

  EXPECT_EQ(page.molarMassBox->Text(), "36,5000");
  EXPECT_EQ(form->sharedValues().molarMass.value(), 36.5f);
  EXPECT_EQ(form->sharedValues().lastResult.value(), kBefore);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FormTest, PhPanelFaultIsReportedOnceWithTheBoxesAsTyped) {
  PhPage& page = *form->phPage();
  page.molarMassBox->SetText("0");
  page.solveButton->click();
  ExpectOnlyReport("Division flottante par zéro.");
  EXPECT_EQ(page.massHydrogenBox->Text(), "0");
  EXPECT_EQ(page.massConcentrationBox->Text(), "12");
  EXPECT_EQ(page.molarMassBox->Text(), "0");
}

TEST_F(FormTest, PhFormulaIsDrawnWithBigBracketsAndRaisedExponent) {
  PhPage& page = *form->phPage();
  // Each bracket by its designed name, with the box it encloses.
  const std::pair<const char*, EntryBox*> brackets[] = {
      {"Label43", page.ionicHydrogenBox},  {"Label44", page.ionicHydrogenBox},
      {"Label46", page.ionicHydroxideBox}, {"Label47", page.ionicHydroxideBox},
      {"Label51", page.phHydrogenBox},     {"Label52", page.phHydrogenBox},
      {"Label54", page.massHydrogenBox},   {"Label55", page.massHydrogenBox},
  };
  for (const auto& [name, box] : brackets) {
    Label* bracket = Find<Label>(name);
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(bracket->font().pixelSize(), 24) << name;
    EXPECT_EQ(bracket->height(), 29);
    EXPECT_EQ(box->y() - bracket->y(), 4);
    EXPECT_EQ(bracket->parentWidget(), box->parentWidget());
  }
  EXPECT_EQ(Find<Label>("Label43")->Caption(), "[");
  EXPECT_EQ(Find<Label>("Label44")->Caption(), "]");
  EXPECT_EQ(page.exponentLabel->Caption(), "-14");
  EXPECT_LT(page.exponentLabel->y(), page.powerOfTenLabel->y());
  EXPECT_GT(page.exponentLabel->x(), page.powerOfTenLabel->x());
  EXPECT_EQ(page.massPanel->parentWidget(), page.group);
  EXPECT_EQ(page.fractionBar->geometry(), QRect(128, 48, 85, 1));
  EXPECT_EQ(platform::ShownHint(page.solveButton),
            "Mettre un 0 dans la case ou vous voulez le résultat");
  EXPECT_EQ(platform::ShownHint(page.minusLogLabel), "");
}

}  // namespace
}  // namespace korva::testing
