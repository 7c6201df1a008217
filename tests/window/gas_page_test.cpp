// The gas-law page on a real main window: which boxes a click writes, what
// Resultat holds, and what a fault leaves behind.
#include <array>
#include <optional>

#include "form_fixture.h"

namespace korva::testing {
namespace {

struct GasCase {
  const char* name;
  std::array<const char*, 4> typed;     // Edit1 (P), Edit2 (V), Edit3 (n), Edit4 (T)
  std::array<const char*, 4> shown;     // the boxes after the click
  std::optional<float> resultat;        // Resultat after the click (nullopt: unchanged)
  const char* report = nullptr;         // the error report, if the click faults
};

void PrintTo(const GasCase& c, std::ostream* os) { *os << c.name; }

// Resultat starts each case at 42 so that "unchanged" is visible.
constexpr float kBefore = 42.0f;

const GasCase kGasCases[] = {
    {"InitialEntriesChangeNothing", {"2270", "1", "1", "273"}, {"2270", "1", "1", "273"}, {}},
    {"Pressure", {"0", "1", "1", "273"}, {"2270,26806640625", "1", "1", "273"}, 2270.26806640625f},
    {"Volume", {"2270", "0", "1", "273"}, {"2270", "1,00011801719666", "1", "273"}, 1.00011801719666f},
    {"Amount", {"2270", "1", "0", "273"}, {"2270", "1", "0,9998819231987", "273"}, 0.9998819231987f},
    {"Temperature", {"2270", "1", "1", "0"}, {"2270", "1", "1", "272,9677734375"}, 272.9677734375f},
    {"NegativeTemperature", {"0", "1", "1", "-273"}, {"-2270,26806640625", "1", "1", "-273"}, -2270.26806640625f},
    {"PressureAndAmountGiveZeros", {"0", "1", "0", "273"}, {"0", "1", "0", "273"}, 0.0f},
    {"ZeroSpellings", {"0,0", "1", "1", "273"}, {"2270,26806640625", "1", "1", "273"}, 2270.26806640625f},
    {"NegativeZero", {"-0", "1", "1", "273"}, {"2270,26806640625", "1", "1", "273"}, 2270.26806640625f},
    {"TooSmallForSingleIsZero", {"1E-50", "1", "1", "273"}, {"2270,26806640625", "1", "1", "273"}, 2270.26806640625f},
    // Faults: the failing step writes nothing, earlier steps keep their texts.
    {"PressureAndVolumeDivideByZero", {"0", "0", "1", "273"}, {"0", "0", "1", "273"}, {},
     "Division flottante par zéro."},
    {"AmountAndTemperatureDivideByZero", {"2270", "1", "0", "0"}, {"2270", "1", "0", "0"}, {},
     "Division flottante par zéro."},
    {"ZeroOverZeroAfterPressureStep", {"0", "1", "0", "0"}, {"0", "1", "0", "0"}, 0.0f,
     "Opération flottante incorrecte."},
    {"AllZeroFaultsAtPressure", {"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {},
     "Opération flottante incorrecte."},
    {"EmptyVolume", {"0", "", "1", "273"}, {"0", "", "1", "273"}, {},
     "'' n'est pas une valeur flottante correcte."},
    {"PointIsNotTheSeparator", {"2270", "1.5", "0", "273"}, {"2270", "1.5", "0", "273"}, {},
     "'1.5' n'est pas une valeur flottante correcte."},
    {"TypedBeyondSingle", {"0", "3,5E38", "1", "273"}, {"0", "3,5E38", "1", "273"}, {},
     "Débordement flottant."},
    {"ResultBeyondSingle", {"0", "1E-30", "1E30", "273"}, {"0", "1E-30", "1E30", "273"}, {},
     "Débordement flottant."},
    {"MarkupShowsAsTyped", {"<img src=x>", "1", "1", "273"}, {"<img src=x>", "1", "1", "273"}, {},
     "'<img src=x>' n'est pas une valeur flottante correcte."},
};

class GasPage : public FormTest, public ::testing::WithParamInterface<GasCase> {};

TEST_P(GasPage, Button1Click) {
  const GasCase& c = GetParam();
  TEdit* boxes_[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
  for (int i = 0; i < 4; ++i) boxes_[i]->SetText(c.typed[i]);
  form->Resultat = Extended(kBefore);

  form->Button1->click();

  for (int i = 0; i < 4; ++i) EXPECT_EQ(boxes_[i]->Text(), c.shown[i]) << "Edit" << i + 1;
  EXPECT_EQ(form->Resultat.value(), c.resultat.value_or(kBefore));
  ExpectOnlyReport(c.report);
}

INSTANTIATE_TEST_SUITE_P(Cases, GasPage, ::testing::ValuesIn(kGasCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A written result reads back as exactly the stored single.
TEST_F(FormTest, GasResultReadsBackAsStoredValue) {
  form->Edit1->SetText("0");
  form->Button1->click();
  EXPECT_EQ(ParseNumber(form->Edit1->Text()), Extended(form->Resultat));
}

// A fault stops the click at the box that fails: the boxes after it are not
// read, so their working values keep what an earlier click stored.
TEST_F(FormTest, ConversionErrorStopsReadingAtThatBox) {
  form->Button1->click();  // stores 2270, 1, 1, 273
  form->Edit2->SetText("abc");
  form->Edit3->SetText("5");
  form->Button1->click();
  EXPECT_EQ(boxes, std::vector<ShownBox>{
                       ErrorReport("'abc' n'est pas une valeur flottante correcte.")});
  EXPECT_EQ(form->Volume.value(), 1.0f);
  EXPECT_EQ(form->NbMoles.value(), 1.0f);
}

// After a division-by-zero fault the next calculation gives the same digits.
TEST_F(FormTest, FaultLeavesNextCalculationClean) {
  form->Edit1->SetText("0");
  form->Edit2->SetText("0");
  form->Button1->click();
  ASSERT_EQ(boxes.size(), 1u);
  form->Edit2->SetText("1");
  form->Button1->click();
  EXPECT_EQ(form->Edit1->Text(), "2270,26806640625");
}

TEST_F(FormTest, GasResultsFollowThePointSeparator) {
  ScopedDecimalSeparator point('.');
  form->Edit2->SetText("0");
  form->Button1->click();
  EXPECT_EQ(form->Edit2->Text(), "1.00011801719666");
}

}  // namespace
}  // namespace korva::testing
