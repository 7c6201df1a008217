// The stoichiometric concentration page on a real main window: the three
// result captions, Resultat, the oxygen-zero warning, and what a fault
// leaves behind.
#include <array>
#include <optional>

#include <QFont>

#include "form_fixture.h"

namespace korva::testing {
namespace {

const char* const kWarningText =
    "Attention, division par 0 impossible, je met 1 en valeur de nombre de moles d'oxygène";

// The warning exactly as the page asks for it: caption, text, one OK
// button and no icon.
ShownBox OxygenWarning() { return {kWarningText, "Attention !", platform::MessageIcon::None}; }

struct ConcentrationCase {
  const char* name;
  std::array<const char*, 2> typed;   // Edit5 (fuel), Edit6 (oxygen)
  const char* oxygenAfter;            // Edit6 after the click
  std::array<const char*, 3> shown;   // Label8, Label10, Label12 after the click
  std::optional<float> resultat;      // nullopt: unchanged
  bool warned = false;                // the warning came before anything else
  const char* report = nullptr;       // the error report, if the click faults
};

void PrintTo(const ConcentrationCase& c, std::ostream* os) { *os << c.name; }

constexpr float kBefore = 42.0f;
// The designed captions, kept by a click that faults.
constexpr std::array<const char*, 3> kDesigned = {"= ", "LIE =", ""};

const ConcentrationCase kCases[] = {
    {"InitialEntries", {"1", "1"}, "1", {" = 17,4 %", "LIE = 8,7 %", "0,0868 Bars"},
     17.3553714752197265625f},
    {"TwoMolesOfOxygen", {"1", "2"}, "2", {" = 9,5 %", "LIE = 4,8 %", "0,0475 Bars"},
     9.502262115478515625f},
    {"NoFuel", {"0", "1"}, "1", {" = 0 %", "LIE = 0 %", "0 Bars"}, 0.0f},
    {"AlmostNoOxygen", {"1", "1E-30"}, "1E-30", {" = 100 %", "LIE = 50 %", "0,5 Bars"}, 100.0f},
    {"TinyFuelTakesExponentForm", {"1E-8", "1"}, "1",
     {" = 2,1E-7 %", "LIE = 1E-7 %", "1,05E-9 Bars"}, {}},
    // An oxygen amount that stores as 0 is warned about, replaced by 1, and
    // the calculation goes on.
    {"OxygenZero", {"1", "0"}, "1", {" = 17,4 %", "LIE = 8,7 %", "0,0868 Bars"},
     17.3553714752197265625f, true},
    {"OxygenNegativeZero", {"1", "-0"}, "1", {" = 17,4 %", "LIE = 8,7 %", "0,0868 Bars"},
     17.3553714752197265625f, true},
    {"OxygenBelowSingleRange", {"1", "1E-50"}, "1", {" = 17,4 %", "LIE = 8,7 %", "0,0868 Bars"},
     17.3553714752197265625f, true},
    {"NoFuelNoOxygen", {"0", "0"}, "1", {" = 0 %", "LIE = 0 %", "0 Bars"}, 0.0f, true},
    // Faults: nothing is written, Resultat keeps its value.
    {"FuelCancelsTheAir", {"-100", "21"}, "21", kDesigned, {}, false,
     "Division flottante par zéro."},
    {"EmptyFuelNoWarning", {"", "0"}, "0", kDesigned, {}, false,
     "'' n'est pas une valeur flottante correcte."},
    {"OxygenNotANumber", {"1", "abc"}, "abc", kDesigned, {}, false,
     "'abc' n'est pas une valeur flottante correcte."},
    {"FuelBeyondSingle", {"3,5E38", "1"}, "1", kDesigned, {}, false, "Débordement flottant."},
};

class ConcentrationPage : public FormTest,
                          public ::testing::WithParamInterface<ConcentrationCase> {};

TEST_P(ConcentrationPage, Button2Click) {
  const ConcentrationCase& c = GetParam();
  form->Edit5->SetText(c.typed[0]);
  form->Edit6->SetText(c.typed[1]);
  form->Resultat = Extended(kBefore);

  form->Button2->click();

  EXPECT_EQ(form->Edit5->Text(), c.typed[0]);
  EXPECT_EQ(form->Edit6->Text(), c.oxygenAfter);
  EXPECT_EQ(form->Label8->Caption(), c.shown[0]);
  EXPECT_EQ(form->Label10->Caption(), c.shown[1]);
  EXPECT_EQ(form->Label12->Caption(), c.shown[2]);
  if (c.resultat) {
    EXPECT_EQ(form->Resultat.value(), *c.resultat);
  }
  if (c.report) {
    EXPECT_EQ(form->Resultat.value(), kBefore);
  }

  std::vector<ShownBox> expected;
  if (c.warned) expected.push_back(OxygenWarning());
  if (c.report) expected.push_back(ErrorReport(c.report));
  EXPECT_EQ(boxes, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConcentrationPage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The warning is shown before the oxygen box is rewritten, and the working
// value goes on as 1.
TEST_F(FormTest, OxygenWarningComesBeforeTheBoxIsRewritten) {
  form->Edit6->SetText("0");
  std::string oxygenWhileWarned;
  platform::application->SetMessageBoxHook([&](const std::string&, const std::string&, platform::MessageIcon) {
    oxygenWhileWarned = form->Edit6->Text();
  });
  form->Button2->click();
  EXPECT_EQ(oxygenWhileWarned, "0");
  EXPECT_EQ(form->MolesOxygene.value(), 1.0f);
}

// Each click replaces the captions whole, and a later fault leaves the
// previous results in place.
TEST_F(FormTest, ConcentrationCaptionsAreReplacedAndSurviveAFault) {
  form->Button2->click();
  form->Edit6->SetText("2");
  form->Button2->click();
  EXPECT_EQ(form->Label8->Caption(), " = 9,5 %");
  EXPECT_EQ(form->Label10->Caption(), "LIE = 4,8 %");

  form->Edit5->SetText("-100");
  form->Edit6->SetText("21");
  form->Button2->click();
  EXPECT_EQ(form->Label8->Caption(), " = 9,5 %");
  EXPECT_EQ(form->Label10->Caption(), "LIE = 4,8 %");
  EXPECT_EQ(form->Label12->Caption(), "0,0475 Bars");
  EXPECT_EQ(form->Label11->Caption(), "Pression partielle correspondant au point éclair = ");
}

// The result labels grow to show a longer caption in full.
TEST_F(FormTest, ConcentrationLabelsSizeToTheirCaption) {
  const int before = form->Label12->width();
  form->Button2->click();
  EXPECT_GT(form->Label12->width(), before);
  EXPECT_GE(form->Label12->width(), form->Label12->sizeHint().width());
  EXPECT_GE(form->Label10->width(), form->Label10->sizeHint().width());
}

TEST_F(FormTest, ConcentrationPageLayout) {
  EXPECT_EQ(form->GroupBox2->parentWidget(), form->concentrationSheet);
  EXPECT_EQ(form->GroupBox2->geometry(), QRect(32, 16, 465, 249));
  EXPECT_EQ(form->GroupBox2->title(), "Concentration Stoéchiométrique");
  EXPECT_EQ(form->Edit5->geometry(), QRect(48, 20, 49, 21));
  EXPECT_EQ(form->Edit6->geometry(), QRect(120, 20, 49, 21));
  EXPECT_EQ(form->Button2->geometry(), QRect(376, 16, 75, 25));
  EXPECT_EQ(form->Label9->pos(), QPoint(24, 88));
  EXPECT_EQ(form->Label6->Caption(), "[Cs] =");
  EXPECT_EQ(form->Label7->Caption(), "et");
  EXPECT_EQ(form->Label9->Caption(), "Approximations pratiques :");

  EXPECT_TRUE(form->Label9->font().underline());
  EXPECT_FALSE(form->Label9->font().bold());
  EXPECT_TRUE(form->Label10->font().bold());
  EXPECT_EQ(form->Label10->font().pixelSize(), form->Label6->font().pixelSize());

  EXPECT_EQ(platform::ShownHint(form->Edit5), "Nombre de moles de combustible");
  EXPECT_EQ(platform::ShownHint(form->Edit6), "Nombre de moles d'oxygène");
  EXPECT_EQ(platform::ShownHint(form->Label8), "");
  EXPECT_EQ(platform::ShownHint(form->Button2), "");
}

}  // namespace
}  // namespace korva::testing
