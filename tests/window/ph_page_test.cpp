// The pH page on a real main window: the four exit conversions run by real
// focus changes, the panel's zero rule, and the drawn formula.
#include <array>

#include "shown_form_fixture.h"

namespace korva::testing {
namespace {

const ExitCase kPhExits[] = {
    // [H+] x [OH-] = 1E-14; Resultat is not touched.
    {"InitialHGivesOH", "Edit19", "1E-7", "Edit20", "1,00000E-7", {}},
    {"InitialOHGivesH", "Edit20", "1E-7", "Edit19", "1,00000E-7", {}},
    {"MilliMolar", "Edit19", "1E-3", "Edit20", "1,00000E-11", {}},
    {"QuarterMilliMolar", "Edit19", "2,5E-4", "Edit20", "4,00000E-11", {}},
    {"OneMolar", "Edit19", "1", "Edit20", "1,00000E-14", {}},
    {"SignNotChecked", "Edit19", "-1E-7", "Edit20", "-1,00000E-7", {}},
    {"ZeroH", "Edit19", "0", "Edit20", "avant", {}, "Division flottante par zéro."},
    {"HStoredAsZero", "Edit19", "1E-50", "Edit20", "avant", {},
     "Division flottante par zéro."},
    {"ZeroOH", "Edit20", "0", "Edit19", "avant", {}, "Division flottante par zéro."},
    {"OHNotANumber", "Edit20", "1E-7x", "Edit19", "avant", {},
     "'1E-7x' n'est pas une valeur flottante correcte."},
    // [H+] = 10^-pH into Resultat.
    {"Neutral", "Edit21", "7", "Edit22", "1,00000E-7", 1e-7f},
    {"PhZero", "Edit21", "0", "Edit22", "1,00000E+0", 1.0f},
    {"PhFourAndHalf", "Edit21", "4,5", "Edit22", "3,16228E-5", 3.1622776e-5f},
    {"NegativePh", "Edit21", "-1", "Edit22", "1,00000E+1", 10.0f},
    {"Ph14", "Edit21", "14", "Edit22", "1,00000E-14", 1e-14f},
    {"SubnormalH", "Edit21", "40", "Edit22", "9,99995E-41", 9.99995e-41f},
    {"HBelowSingle", "Edit21", "46", "Edit22", "0,00000E+0", 0.0f},
    {"LargestH", "Edit21", "-38,53", "Edit22", "3,38843E+38", 3.3884321e38f},
    {"HBeyondSingle", "Edit21", "-38,54", "Edit22", "avant", {},
     "Débordement flottant."},
    {"HBeyondExtended", "Edit21", "-5000", "Edit22", "avant", {},
     "Débordement flottant."},
    {"EmptyPh", "Edit21", "", "Edit22", "avant", {},
     "'' n'est pas une valeur flottante correcte."},
    // pH = -log [H+] into Resultat.
    {"NeutralPh", "Edit22", "1E-7", "Edit21", "7,00", 7.0f},
    {"PhOfQuarterMilliMolar", "Edit22", "2,5E-4", "Edit21", "3,60", 3.60206f},
    {"PhRounds", "Edit22", "3,2E-5", "Edit21", "4,49", 4.49485f},
    {"PhZeroHasNoSign", "Edit22", "1", "Edit21", "0,00", 0.0f},
    {"PhBelowZero", "Edit22", "10", "Edit21", "-1,00", -1.0f},
    {"PhOfSubnormal", "Edit22", "1E-45", "Edit21", "44,85", 44.85347f},
    {"LogOfZero", "Edit22", "0", "Edit21", "avant", {}, "Division flottante par zéro."},
    {"LogOfStoredZero", "Edit22", "1E-46", "Edit21", "avant", {},
     "Division flottante par zéro."},
    {"LogOfNegative", "Edit22", "-1", "Edit21", "avant", {},
     "Opération flottante incorrecte."},
};

class PhExit : public ExitConversion {};

TEST_P(PhExit, TabLeavesTheBox) { RunByTab(); }

INSTANTIATE_TEST_SUITE_P(Cases, PhExit, ::testing::ValuesIn(kPhExits),
                         [](const auto& info) { return std::string(info.param.name); });

// Each exit writes only its partner, and leaving a box unchanged still
// rewrites it; every way of leaving counts.
TEST_F(ShownFormTest, PhExitsByShiftTabAndClicks) {
  Enter(form->Edit20);
  form->Edit19->SetText("2,5E-4");
  form->Edit20->SetText("x");
  form->Edit21->SetText("x");
  form->Edit22->SetText("x");
  QTest::keyClick(form->Edit20, Qt::Key_Backtab, Qt::ShiftModifier);  // Edit20 "x" faults
  ASSERT_TRUE(form->Edit19->hasFocus());
  EXPECT_EQ(form->Edit19->Text(), "2,5E-4");
  QTest::mouseClick(form->Edit22, Qt::LeftButton);  // Edit19 -> Edit20
  EXPECT_EQ(form->Edit20->Text(), "4,00000E-11");
  form->Edit22->SetText("1E-7");
  QTest::mouseClick(form->Button7, Qt::LeftButton);  // Edit22 -> Edit21, then the click
  EXPECT_EQ(form->Edit21->Text(), "7,00");
  EXPECT_EQ(form->Edit23->Text(), "1,69014E-1");
  EXPECT_EQ(form->Edit19->Text(), "2,5E-4");
  EXPECT_EQ(form->Edit20->Text(), "4,00000E-11");
  EXPECT_EQ(boxes, std::vector<ShownBox>{
                       ErrorReport("'x' n'est pas une valeur flottante correcte.")});
}

struct PanelCase {
  const char* name;
  std::array<const char*, 3> typed;  // Edit23 [H+], Edit24 g/l, Edit25 molar mass
  std::array<const char*, 3> shown;
  const char* report = nullptr;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

const PanelCase kPanelCases[] = {
    {"InitialEntriesGiveH", {"0", "12", "71"}, {"1,69014E-1", "12", "71"}},
    {"NothingAtZero", {"0,1", "12", "71"}, {"0,1", "12", "71"}},
    {"MassConcentration", {"0,1", "0", "36,5"}, {"0,1", "3,6500", "36,5"}},
    {"MolarMass", {"0,1", "3,65", "0"}, {"0,1", "3,65", "36,5000"}},
    {"HThenMassConcentration", {"0", "0", "71"}, {"0,00000E+0", "0,0000", "71"}},
    {"MassConcentrationThenMolarMass", {"0,5", "0", "0"}, {"0,5", "0,0000", "0,0000"}},
    {"NegativeZeroIsWanted", {"-0", "12", "71"}, {"1,69014E-1", "12", "71"}},
    {"HAndMolarMassDivideByZero", {"0", "12", "0"}, {"0", "12", "0"},
     "Division flottante par zéro."},
    {"AllZero", {"0", "0", "0"}, {"0", "0", "0"}, "Opération flottante incorrecte."},
    {"HBeyondSingle", {"0", "1E30", "1E-30"}, {"0", "1E30", "1E-30"}, "Débordement flottant."},
    {"MolarMassBeyondSingle", {"1E-30", "1E20", "0"}, {"1E-30", "1E20", "0"},
     "Débordement flottant."},
    {"NotANumber", {"0", "12", "7l"}, {"0", "12", "7l"},
     "'7l' n'est pas une valeur flottante correcte."},
};

class PhPanel : public FormTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PhPanel, Button7Click) {
  const PanelCase& c = GetParam();
  EntryBox* entries[] = {form->Edit23, form->Edit24, form->Edit25};
  for (int i = 0; i < 3; ++i) entries[i]->SetText(c.typed[i]);
  form->Resultat = Extended(kResultatBefore);

  form->Button7->click();

  for (int i = 0; i < 3; ++i) EXPECT_EQ(entries[i]->Text(), c.shown[i]) << "Edit" << 23 + i;
  EXPECT_EQ(form->Resultat.value(), kResultatBefore);
  ExpectOnlyReport(c.report);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhPanel, ::testing::ValuesIn(kPanelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A computed value is stored back: a second click finds no 0.
TEST_F(FormTest, PhPanelStoresTheComputedValue) {
  form->Button7->click();
  EXPECT_EQ(form->ConcH.value(), float(12.0L / 71.0L));
  form->Edit24->SetText("24");
  form->Button7->click();
  EXPECT_EQ(form->Edit23->Text(), "1,69014E-1");
}

TEST_F(FormTest, PhFormulaIsDrawnWithBigBracketsAndRaisedExponent) {
  const std::pair<Label*, EntryBox*> brackets[] = {
      {form->Label43, form->Edit19}, {form->Label44, form->Edit19},
      {form->Label46, form->Edit20}, {form->Label47, form->Edit20},
      {form->Label51, form->Edit22}, {form->Label52, form->Edit22},
      {form->Label54, form->Edit23}, {form->Label55, form->Edit23},
  };
  for (const auto& [bracket, box] : brackets) {
    EXPECT_EQ(bracket->font().pixelSize(), 24) << bracket->objectName().toStdString();
    EXPECT_EQ(bracket->height(), 29);
    EXPECT_EQ(box->y() - bracket->y(), 4);
    EXPECT_EQ(bracket->parentWidget(), box->parentWidget());
  }
  EXPECT_EQ(form->Label43->Caption(), "[");
  EXPECT_EQ(form->Label44->Caption(), "]");
  EXPECT_EQ(form->Label49->Caption(), "-14");
  EXPECT_LT(form->Label49->y(), form->Label48->y());
  EXPECT_GT(form->Label49->x(), form->Label48->x());
  EXPECT_EQ(form->Panel1->parentWidget(), form->GroupBox7);
  EXPECT_EQ(form->Shape2->geometry(), QRect(128, 48, 85, 1));
  EXPECT_EQ(platform::ShownHint(form->Button7),
            "Mettre un 0 dans la case ou vous voulez le résultat");
  EXPECT_EQ(platform::ShownHint(form->Label50), "");
}

}  // namespace
}  // namespace korva::testing
