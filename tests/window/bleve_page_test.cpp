// The BLEVE page on a real main window: the fireball rows for both
// criteria, the flux-ratio group with its zero rule, and what a fault
// leaves behind. The fireball coefficients are the program's own and read
// the same whatever the user's decimal separator.
#include <array>
#include <optional>

#include "form_fixture.h"

namespace korva::testing {
namespace {

constexpr float kBefore = 42.0f;

// The coefficient labels for each criterion: A, a, B, b.
constexpr std::array<const char*, 4> kLethal = {"3,120", "0,425", "0,852", "0,260"};
constexpr std::array<const char*, 4> kBurns = {"4,710", "0,405", "0,852", "0,260"};
constexpr std::array<const char*, 4> kLetters = {"A", "a", "B", "b"};
constexpr std::array<const char*, 3> kNoResult = {"Résultat", "Résultat", "Résultat"};

struct FireballCase {
  const char* name;
  bool burns;                              // "Seuil de brûlures significatives" checked
  const char* mass;                        // typed into Edit13
  std::array<const char*, 4> coefficients; // Label25, Label27, Label31, Label33
  std::array<const char*, 3> shown;        // Label30 (diameter), Label35 (time), Label37 (height)
  const char* report = nullptr;
};

void PrintTo(const FireballCase& c, std::ostream* os) { *os << c.name; }

const FireballCase kFireballCases[] = {
    {"InitialEntries", false, "1", kLethal, {"3,1", "0,9", "1,6"}},
    {"BurnsCriterion", true, "1", kBurns, {"4,7", "0,9", "2,4"}},
    {"OneTonne", false, "1000", kLethal, {"58,8", "5,1", "29,4"}},
    {"OneTonneBurns", true, "1000", kBurns, {"77,3", "5,1", "38,7"}},
    // Half of the diameter shown (22,1), not of the exact one (about 22,088).
    {"HeightFromDisplayedDiameter", false, "100", kLethal, {"22,1", "2,8", "11,1"}},
    {"FiftyTonnes", false, "50000", kLethal, {"309,9", "14,2", "155,0"}},
    {"HeightInExponentForm", false, "1E10", kLethal, {"55482,0", "339,2", "2,774E4"}},
    {"DiameterReadBackFromExponentForm", false, "1E12", kLethal,
     {"3,9278E5", "1123,2", "1,964E5"}},
    // Faults at the diameter: Edit14 and the coefficients are written.
    {"NoMass", false, "0", kLethal, kNoResult, "Division flottante par zéro."},
    {"NegativeMass", false, "-1", kLethal, kNoResult, "Opération flottante incorrecte."},
    {"MassNotANumber", true, "abc", kBurns, kNoResult,
     "'abc' n'est pas une valeur flottante correcte."},
};

class FireballGroup : public FormTest, public ::testing::WithParamInterface<FireballCase> {};

TEST_P(FireballGroup, Button5Click) {
  const FireballCase& c = GetParam();
  form->Edit13->SetText(c.mass);
  form->Edit14->SetText("whatever was typed here");
  (c.burns ? form->RadioButton2 : form->RadioButton1)->setChecked(true);
  form->Resultat = Extended(kBefore);

  form->Button5->click();

  EXPECT_EQ(form->Edit14->Text(), c.mass);
  EXPECT_EQ(form->Label25->Caption(), c.coefficients[0]);
  EXPECT_EQ(form->Label27->Caption(), c.coefficients[1]);
  EXPECT_EQ(form->Label31->Caption(), c.coefficients[2]);
  EXPECT_EQ(form->Label33->Caption(), c.coefficients[3]);
  EXPECT_EQ(form->Label30->Caption(), c.shown[0]);
  EXPECT_EQ(form->Label35->Caption(), c.shown[1]);
  EXPECT_EQ(form->Label37->Caption(), c.shown[2]);
  EXPECT_EQ(form->Resultat.value(), kBefore);  // this group never stores a result
  ExpectOnlyReport(c.report);
}

INSTANTIATE_TEST_SUITE_P(Cases, FireballGroup, ::testing::ValuesIn(kFireballCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The coefficients are stored as the same singles whatever the separator,
// and everything written follows the user's separator: with the point, the
// page works and reads back its own diameter.
TEST_F(FormTest, FireballWorksWithThePointSeparator) {
  ScopedDecimalSeparator point('.');
  form->Button5->click();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(form->CoefA.value(), 3.12f);
  EXPECT_EQ(form->ExpA.value(), 0.425f);
  EXPECT_EQ(form->CoefB.value(), 0.852f);
  EXPECT_EQ(form->ExpB.value(), 0.26f);
  EXPECT_EQ(form->Label25->Caption(), "3.120");
  EXPECT_EQ(form->Label33->Caption(), "0.260");
  EXPECT_EQ(form->Label30->Caption(), "3.1");
  EXPECT_EQ(form->Label35->Caption(), "0.9");
  EXPECT_EQ(form->Label37->Caption(), "1.6");

  form->RadioButton2->setChecked(true);
  form->Edit13->SetText("1000");
  form->Button5->click();
  EXPECT_EQ(form->Label25->Caption(), "4.710");
  EXPECT_EQ(form->Label30->Caption(), "77.3");
  EXPECT_EQ(form->Label37->Caption(), "38.7");
}

// The mass typed still follows the user's separator.
TEST_F(FormTest, FireballMassFollowsTheUserSeparator) {
  ScopedDecimalSeparator point('.');
  form->Edit13->SetText("1,5");
  form->Button5->click();
  EXPECT_EQ(boxes, std::vector<ShownBox>{
                       ErrorReport("'1,5' n'est pas une valeur flottante correcte.")});
  EXPECT_EQ(form->Label25->Caption(), "3.120");
  EXPECT_EQ(form->Label30->Caption(), "Résultat");
}

TEST_F(FormTest, FireballLettersUntilTheFirstClick) {
  EXPECT_EQ((std::array{form->Label25->Caption(), form->Label27->Caption(),
                        form->Label31->Caption(), form->Label33->Caption()}),
            (std::array<std::string, 4>{kLetters[0], kLetters[1], kLetters[2], kLetters[3]}));
  EXPECT_TRUE(form->RadioButton1->Checked());
  form->RadioButton2->setChecked(true);
  EXPECT_FALSE(form->RadioButton1->Checked());
}

struct FluxCase {
  const char* name;
  std::array<const char*, 4> typed;  // Edit15 (Flux1), Edit16 (Rayon1), Edit17 (Flux2), Edit18 (Rayon2)
  std::array<const char*, 4> shown;
  std::optional<float> resultat;     // nullopt: unchanged
  const char* report = nullptr;
};

void PrintTo(const FluxCase& c, std::ostream* os) { *os << c.name; }

const FluxCase kFluxCases[] = {
    {"InitialEntriesChangeNothing", {"1", "1", "1", "1"}, {"1", "1", "1", "1"}, {}},
    {"Flux1", {"0", "2", "4", "1"}, {"1,00", "2", "4", "1"}, 1.0f},
    {"Rayon1", {"1", "0", "4", "1"}, {"1", "2,00", "4", "1"}, 2.0f},
    {"Rayon2", {"5", "100", "1,6", "0"}, {"5", "100", "1,6", "176,78"}, 176.7766876220703125f},
    {"Flux2", {"4", "1", "0", "2"}, {"4", "1", "1,00", "2"}, 1.0f},
    {"MoreDigitsThanPrecision", {"0", "1", "1", "1000"}, {"1E6", "1", "1", "1000"}, 1e6f},
    // Not written back: the Flux2 step still multiplies by a Flux1 of 0.
    {"TwoFluxes", {"0", "1", "0", "2"}, {"0,00", "1", "0,00", "2"}, 0.0f},
    {"NegativeZero", {"-0", "2", "4", "1"}, {"1,00", "2", "4", "1"}, 1.0f},
    {"BelowSingleRange", {"1E-50", "2", "4", "1"}, {"1,00", "2", "4", "1"}, 1.0f},
    // Faults.
    {"DivideByZero", {"0", "0", "1", "1"}, {"0", "0", "1", "1"}, {},
     "Division flottante par zéro."},
    {"ZeroOverZero", {"0", "0", "1", "0"}, {"0", "0", "1", "0"}, {},
     "Opération flottante incorrecte."},
    {"RootOfNegative", {"-1", "0", "1", "1"}, {"-1", "0", "1", "1"}, {},
     "Opération flottante incorrecte."},
    {"ResultBeyondSingle", {"0", "1E-20", "1E30", "1E20"}, {"0", "1E-20", "1E30", "1E20"}, {},
     "Débordement flottant."},
    {"TypedBeyondSingle", {"0", "1", "1", "1E39"}, {"0", "1", "1", "1E39"}, {},
     "Débordement flottant."},
    {"NotANumber", {"0", "1", "", "1"}, {"0", "1", "", "1"}, {},
     "'' n'est pas une valeur flottante correcte."},
    // The Flux1 step completes (0 / 2, times a Flux2 of 0), then the Flux2
    // step divides by the Rayon2 of 0: the first box keeps its new text.
    {"EarlierStepKept", {"0", "2", "0", "0"}, {"0,00", "2", "0", "0"}, 0.0f,
     "Division flottante par zéro."},
};

class FluxGroup : public FormTest, public ::testing::WithParamInterface<FluxCase> {};

TEST_P(FluxGroup, Button6Click) {
  const FluxCase& c = GetParam();
  EntryBox* edits[] = {form->Edit15, form->Edit16, form->Edit17, form->Edit18};
  for (int i = 0; i < 4; ++i) edits[i]->SetText(c.typed[i]);
  form->Resultat = Extended(kBefore);

  form->Button6->click();

  for (int i = 0; i < 4; ++i) EXPECT_EQ(edits[i]->Text(), c.shown[i]) << "Edit" << i + 15;
  EXPECT_EQ(form->Resultat.value(), c.resultat.value_or(kBefore));
  ExpectOnlyReport(c.report);
}

INSTANTIATE_TEST_SUITE_P(Cases, FluxGroup, ::testing::ValuesIn(kFluxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, FluxFollowsThePointSeparator) {
  ScopedDecimalSeparator point('.');
  form->Edit15->SetText("5");
  form->Edit16->SetText("100");
  form->Edit17->SetText("1.6");
  form->Edit18->SetText("0");
  form->Button6->click();
  EXPECT_EQ(form->Edit18->Text(), "176.78");
}

TEST_F(FormTest, BlevePageLayout) {
  EXPECT_EQ(form->GroupBox5->parentWidget(), form->bleveSheet);
  EXPECT_EQ(form->GroupBox5->geometry(), QRect(24, 8, 473, 193));
  EXPECT_EQ(form->GroupBox5->title(), "Calculs de boule de feu");
  EXPECT_EQ(form->GroupBox6->geometry(), QRect(24, 216, 473, 73));
  EXPECT_EQ(form->GroupBox6->title(), "Rapports des Flux Thermiques");
  EXPECT_EQ(form->RadioButton1->text(), "Valeur Létal");
  EXPECT_EQ(form->RadioButton2->text(), "Seuil de brûlures significatives");
  EXPECT_EQ(form->Edit13->geometry(), QRect(208, 60, 57, 21));
  EXPECT_EQ(form->Edit14->geometry(), QRect(208, 100, 57, 21));
  // The exponents stand raised at the upper right of the mass boxes.
  EXPECT_EQ(form->Label27->pos(), QPoint(272, 48));
  EXPECT_EQ(form->Label33->pos(), QPoint(272, 88));
  EXPECT_EQ(form->Label41->pos(), QPoint(80, 24));
  EXPECT_EQ(form->Label42->pos(), QPoint(232, 24));
  EXPECT_EQ(form->Button5->geometry(), QRect(368, 152, 75, 25));
  EXPECT_EQ(form->Button6->geometry(), QRect(368, 32, 75, 25));

  EXPECT_EQ(platform::ShownHint(form->Edit13), "Masse en kg");
  EXPECT_EQ(platform::ShownHint(form->Label30), "mètres");
  EXPECT_EQ(platform::ShownHint(form->Label35), "secondes");
  EXPECT_EQ(platform::ShownHint(form->Button5), "");
  EXPECT_EQ(platform::ShownHint(form->RadioButton1), "");
  EXPECT_EQ(platform::ShownHint(form->Edit16), "Rayon1");
  const char* groupHint =
      "Mettre un 0 dans la case de la valeur recherchée, puis cliquez sur Calculer";
  EXPECT_EQ(platform::ShownHint(form->Label41), groupHint);
  EXPECT_EQ(platform::ShownHint(form->Button6), groupHint);
}

// Result labels grow with their caption.
TEST_F(FormTest, FireballLabelsSizeToTheirCaption) {
  form->Edit13->SetText("1E12");
  form->Button5->click();
  for (Label* label : {form->Label25, form->Label30, form->Label35, form->Label37})
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
}

}  // namespace
}  // namespace korva::testing
