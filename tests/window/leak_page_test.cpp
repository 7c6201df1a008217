// The leak page on a real main window: the density of a gas in air, the
// leak flow for each kind, the released share of the last result of any
// page, the CTA relation, and the drawn formula.
#include <array>
#include <optional>

#include <QTabBar>

#include "platform/fonts.h"
#include "shown_form_fixture.h"

namespace korva::testing {
namespace {

void PrintTypedCase(const char* name, std::ostream* os) { *os << name; }

struct ZeroRuleCase {
  const char* name;
  std::array<const char*, 3> typed;
  std::array<const char*, 3> shown;
  const char* report = nullptr;
};
void PrintTo(const ZeroRuleCase& c, std::ostream* os) { PrintTypedCase(c.name, os); }

// Edit26 density, Edit27 molar mass, Edit28 percentage.
const ZeroRuleCase kDensityCases[] = {
    {"InitialEntriesGiveDensity", {"0", "71", "30"}, {"1,43400", "71", "30"}},
    {"RoundedDensityGivesMolarMass", {"1,43400", "0", "30"}, {"1,43400", "70,950", "30"}},
    {"FullDensityGivesMolarMass", {"1,4344828", "0", "30"}, {"1,4344828", "71,000", "30"}},
    {"DensityThenPercentage", {"0", "71", "0"}, {"1,00000", "71", "0,0"}},
    {"DensityThenMolarMass", {"0", "0", "30"}, {"0,70000", "0,000", "30"}},
    {"AirIsOne", {"0", "29", "55"}, {"1,00000", "29", "55"}},
    {"PureGas", {"0", "71", "100"}, {"2,44800", "71", "100"}},
    {"PercentageNotChecked", {"0", "71", "-10"}, {"0,85520", "71", "-10"}},
    {"Percentage", {"1,2", "71", "0"}, {"1,2", "71", "13,8"}},
    {"NothingAtZero", {"1", "2", "3"}, {"1", "2", "3"}},
    {"NegativeZeroIsWanted", {"-0", "71", "30"}, {"1,43400", "71", "30"}},
    {"TooSmallIsWanted", {"1E-50", "71", "30"}, {"1,43400", "71", "30"}},
    {"AllZero", {"0", "0", "0"}, {"1,00000", "0", "0"}, "Division flottante par zéro."},
    {"AirWithoutShareIsZeroOverZero", {"1", "29", "0"}, {"1", "29", "0"},
     "Opération flottante incorrecte."},
    {"AirWithoutShareDividesByZero", {"1,5", "29", "0"}, {"1,5", "29", "0"},
     "Division flottante par zéro."},
    {"DensityThenZeroOverZero", {"0", "29", "0"}, {"1,00000", "29", "0"},
     "Opération flottante incorrecte."},
    {"NotANumber", {"0", "7,1,", "30"}, {"0", "7,1,", "30"},
     "'7,1,' n'est pas une valeur flottante correcte."},
    {"BeyondSingle", {"0", "71", "4E38"}, {"0", "71", "4E38"}, "Débordement flottant."},
};

// Resultat is never touched by the density or the CTA relation.
class ZeroRule : public FormTest, public ::testing::WithParamInterface<ZeroRuleCase> {
 protected:
  void Check(std::array<EntryBox*, 3> entries, Button* button) {
    const ZeroRuleCase& c = GetParam();
    for (int i = 0; i < 3; ++i) entries[i]->SetText(c.typed[i]);
    form->Resultat = Extended(kResultatBefore);
    button->click();
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(entries[i]->Text(), c.shown[i]) << entries[i]->objectName().toStdString();
    EXPECT_EQ(form->Resultat.value(), kResultatBefore);
    ExpectOnlyReport(c.report);
  }
};

class LeakDensity : public ZeroRule {};
TEST_P(LeakDensity, Button8Click) { Check({form->Edit26, form->Edit27, form->Edit28}, form->Button8); }
INSTANTIATE_TEST_SUITE_P(Cases, LeakDensity, ::testing::ValuesIn(kDensityCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Edit33 concentration, Edit34 flow, Edit35 CTA.
const ZeroRuleCase kCtaCases[] = {
    {"Concentration", {"0", "2,513", "1E-3"}, {"2,513E-03", "2,513", "1E-3"}},
    {"Cta", {"2,513E-03", "2,513", "0"}, {"2,513E-03", "2,513", "1,000E-03"}},
    {"Flow", {"2,513E-03", "0", "1E-3"}, {"2,513E-03", "2,513", "1E-3"}},
    {"ConcentrationThenCta", {"0", "2", "0"}, {"0,000E+00", "2", "0,000E+00"}},
    {"ConcentrationThenFlow", {"0", "0", "5"}, {"0,000E+00", "0,000", "5"}},
    {"NothingAtZero", {"1", "2", "3"}, {"1", "2", "3"}},
    {"NegativeZeroIsWanted", {"-0", "2,513", "1E-3"}, {"2,513E-03", "2,513", "1E-3"}},
    {"TooSmallIsWanted", {"1E-50", "2,513", "1E-3"}, {"2,513E-03", "2,513", "1E-3"}},
    {"InitialZerosFaultAfterConcentration", {"0", "0", "0"}, {"0,000E+00", "0", "0"},
     "Opération flottante incorrecte."},
    {"FlowAndCtaDivideByZero", {"3", "0", "0"}, {"3", "0", "0"}, "Division flottante par zéro."},
    {"ConcentrationBeyondSingle", {"0", "1E20", "1E20"}, {"0", "1E20", "1E20"},
     "Débordement flottant."},
    {"Empty", {"0", "", "1"}, {"0", "", "1"}, "'' n'est pas une valeur flottante correcte."},
};

class LeakCta : public ZeroRule {};
TEST_P(LeakCta, Button11Click) { Check({form->Edit33, form->Edit34, form->Edit35}, form->Button11); }
INSTANTIATE_TEST_SUITE_P(Cases, LeakCta, ::testing::ValuesIn(kCtaCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FlowCase {
  const char* name;
  int kind;                          // index in the list; -1: none ever chosen
  std::array<const char*, 3> typed;  // Edit29 diameter, Edit30 rho, Edit31 delta P
  const char* shown;                 // both labels; nullptr: their designed captions
  std::optional<float> resultat;     // nullopt: unchanged
  const char* report = nullptr;
};
void PrintTo(const FlowCase& c, std::ostream* os) { PrintTypedCase(c.name, os); }

const FlowCase kFlowCases[] = {
    {"MonoPhasic", 0, {"10", "10", "1E5"}, "6,283", 6.2831855f},
    {"BiPhasic", 1, {"10", "10", "1E5"}, "1,571", 1.5707964f},
    {"Vapour", 2, {"10", "10", "1E5"}, "3,142", 3.1415927f},
    {"NoHoleNoFlow", 0, {"0", "10", "1E5"}, "0,000", 0.0f},
    {"BothNegativeUnderTheRoot", 0, {"10", "-10", "-1E5"}, "6,283", 6.2831855f},
    {"NegativeUnderTheRoot", 0, {"10", "10", "-1E5"}, nullptr, {},
     "Opération flottante incorrecte."},
    {"NotANumber", 1, {"10", "1O", "1E5"}, nullptr, {},
     "'1O' n'est pas une valeur flottante correcte."},
    {"PressureBeyondSingle", 2, {"10", "10", "1E39"}, nullptr, {}, "Débordement flottant."},
    // No kind chosen: nothing is read, nothing is written.
    {"NoKindChosen", -1, {"10", "10", "1E5"}, nullptr, {}, "Choisissez le type de fuite."},
    {"NoKindChosenBeforeReadingBoxes", -1, {"abc", "", "x"}, nullptr, {},
     "Choisissez le type de fuite."},
};

class LeakFlow : public FormTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(LeakFlow, Button10Click) {
  const FlowCase& c = GetParam();
  form->ComboBox2->setCurrentIndex(c.kind);
  form->Edit29->SetText(c.typed[0]);
  form->Edit30->SetText(c.typed[1]);
  form->Edit31->SetText(c.typed[2]);
  form->Resultat = Extended(kResultatBefore);

  form->Button10->click();

  EXPECT_EQ(form->Label67->Caption(), c.shown ? c.shown : "Résultat");
  EXPECT_EQ(form->Label74->Caption(), c.shown ? c.shown : "Débit massique");
  if (c.resultat)
    EXPECT_FLOAT_EQ(form->Resultat.value(), *c.resultat);
  else
    EXPECT_EQ(form->Resultat.value(), kResultatBefore);
  ExpectOnlyReport(c.report);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeakFlow, ::testing::ValuesIn(kFlowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The coefficients are the program's own comma-written numbers: the same
// singles whatever the user's separator, while the flow follows it.
TEST_F(FormTest, LeakCoefficientsWhateverTheSeparator) {
  const float coefficients[] = {0.8f, 0.2f, 0.4f};
  for (char separator : {',', '.'}) {
    ScopedDecimalSeparator user(separator);
    for (int kind = 0; kind < 3; ++kind) {
      form->ComboBox2->setCurrentIndex(kind);
      form->Button10->click();
      EXPECT_EQ(form->CoefFuite.value(), coefficients[kind]) << separator << kind;
    }
    EXPECT_EQ(form->Label67->Caption(), separator == ',' ? "3,142" : "3.142");
  }
  EXPECT_TRUE(boxes.empty());
}

// The released share of whatever the window computed last.
TEST_F(FormTest, ReleasedVapourUsesTheLastResultOfAnyPage) {
  form->Button9->click();
  EXPECT_EQ(form->Label84->Caption(), "= 0,000");
  EXPECT_EQ(form->Edit34->Text(), "0,000");

  form->ComboBox2->setCurrentIndex(0);
  form->Button10->click();
  form->Button9->click();
  EXPECT_EQ(form->Label84->Caption(), "= 2,513");
  EXPECT_EQ(form->Edit34->Text(), "2,513");

  form->gasLawPage()->pressureBox->SetText("0");
  form->gasLawPage()->solveButton->click();  // the gas page: 2270,26806640625
  form->Button9->click();
  EXPECT_EQ(form->Label84->Caption(), "= 908,107");
  EXPECT_EQ(form->Edit34->Text(), "908,107");
  EXPECT_EQ(form->Label74->Caption(), "6,283");
  EXPECT_EQ(form->Resultat.value(), 2270.26806640625f);

  form->Edit40->SetText("0");
  form->Button12->click();  // the conversions page: 3380,28173828125
  form->Button9->click();
  EXPECT_EQ(form->Label84->Caption(), "= 1352,110");

  form->Edit32->SetText("4O");
  form->Button9->click();
  EXPECT_EQ(form->Label84->Caption(), "= 1352,110");
  EXPECT_EQ(form->Edit34->Text(), "1352,110");
  EXPECT_EQ(boxes, std::vector<ShownBox>{
                       ErrorReport("'4O' n'est pas une valeur flottante correcte.")});
}

// The chain the user drives: flow, released share, concentration.
TEST_F(FormTest, LeakRowsChainByHand) {
  form->ComboBox2->setCurrentIndex(0);
  form->Button10->click();
  form->Button9->click();
  form->Edit35->SetText("1E-3");
  form->Button11->click();
  EXPECT_EQ(form->Edit33->Text(), "2,513E-03");
}

TEST_F(FormTest, LeakKindListCanOnlyBePicked) {
  DropDownList* list = form->ComboBox2;
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemText(0), "Mono-Phasique");
  EXPECT_EQ(list->itemText(1), "Bi-Phasique");
  EXPECT_EQ(list->itemText(2), "Vapeur");
  EXPECT_FALSE(list->isEditable());
  EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_EQ(list->Text(), "");
  EXPECT_EQ(platform::ShownHint(list), "Choisissez le type de fuite");
}

TEST_F(FormTest, LeakFormulaIsDrawn) {
  EXPECT_EQ(form->Label60->Caption(), ".");
  EXPECT_EQ(form->Label60->font().pixelSize(), 32);
  EXPECT_EQ(form->Label60->x(), form->Label59->x());
  EXPECT_LT(form->Label60->y(), form->Label59->y());
  EXPECT_EQ(form->Label63->Caption(), platform::kRadicalSign);
  EXPECT_EQ(form->Label63->font().pixelSize(), 32);
  EXPECT_TRUE(form->Label63->font().bold());
  EXPECT_EQ(form->Label64->Caption(), "________");
  EXPECT_EQ(form->Label64->x(), form->Edit30->x());
  EXPECT_GE(form->Label64->geometry().right(), form->Edit31->geometry().right() - 4);
  for (Label* bracket : {form->Label75, form->Label76}) {
    EXPECT_EQ(bracket->font().pixelSize(), 24);
    EXPECT_EQ(bracket->height(), 29);
    EXPECT_EQ(form->Edit33->y() - bracket->y(), 4);
  }
}

// Tab runs through the page as numbered: the density group, then the drop-
// down, the boxes of the first two rows, Button9, Button10, the third row.
TEST_F(ShownFormTest, LeakTabOrder) {
  const std::vector<QWidget*> order{
      form->Edit26, form->Edit27, form->Edit28, form->Button8, form->ComboBox2,
      form->Edit29, form->Edit30, form->Edit31, form->Edit32, form->Button9,
      form->Button10, form->Edit33, form->Edit34, form->Edit35, form->Button11};
  Enter(form->Edit26);
  std::vector<QWidget*> visited{Focused()};
  for (size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, order);
}

}  // namespace
}  // namespace korva::testing
