// The TNT equivalence page on a real main window: the TNT-equivalent mass,
// the reduced-distance relation with its zero rule, the chain from the
// first group into the second, and the drawn formulas.
#include <array>
#include <optional>

#include <QFontMetrics>

#include "form_fixture.h"
#include "platform/fonts.h"

namespace korva::testing {
namespace {

constexpr float kBefore = 42.0f;

struct TntCase {
  const char* name;
  std::array<const char*, 3> typed;  // Edit7 (yield %), Edit8 (product kg), Edit9 (kJ/kg)
  const char* shown;                 // Label13 and Edit12 after the click
  std::optional<float> resultat;     // nullopt: unchanged
  const char* report = nullptr;
};

void PrintTo(const TntCase& c, std::ostream* os) { *os << c.name; }

const TntCase kTntCases[] = {
    {"InitialEntriesRoundToZero", {"1", "1", "1"}, "0,00", 2.13219618e-6f},
    {"OneTonneOfTnt", {"100", "1000", "4690"}, "1000,00", 1000.0f},
    {"TenPercentOfAHotProduct", {"10", "1000", "46000"}, "980,81", 980.81024169921875f},
    {"MoreDigitsThanPrecision", {"100", "100000", "4690"}, "1E5", 100000.0f},
    {"NoZeroTestNegativeYield", {"-100", "1000", "4690"}, "-1000,00", -1000.0f},
    // Faults: Label13 and Edit12 keep their texts.
    {"ProductBeyondSingle", {"100", "1E30", "1E30"}, nullptr, {}, "Débordement flottant."},
    {"EmptyHeat", {"1", "1", ""}, nullptr, {}, "'' n'est pas une valeur flottante correcte."},
    {"TypedBeyondSingle", {"1E39", "1", "1"}, nullptr, {}, "Débordement flottant."},
};

class TntGroup : public FormTest, public ::testing::WithParamInterface<TntCase> {};

TEST_P(TntGroup, Button3Click) {
  const TntCase& c = GetParam();
  form->Edit7->SetText(c.typed[0]);
  form->Edit8->SetText(c.typed[1]);
  form->Edit9->SetText(c.typed[2]);
  form->Resultat = Extended(kBefore);

  form->Button3->click();

  EXPECT_EQ(form->Label13->Caption(), c.shown ? c.shown : "Masse éq. ");
  EXPECT_EQ(form->Edit12->Text(), c.shown ? c.shown : "1");
  if (c.resultat) {
    EXPECT_EQ(form->Resultat.value(), *c.resultat);
  }
  if (c.report) {
    EXPECT_EQ(form->Resultat.value(), kBefore);
    EXPECT_EQ(boxes, std::vector<ShownBox>{ErrorReport(c.report)});
  } else {
    EXPECT_TRUE(boxes.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TntGroup, ::testing::ValuesIn(kTntCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DistanceCase {
  const char* name;
  std::array<const char*, 3> typed;  // Edit10 (R), Edit11 (lambda), Edit12 (M)
  std::array<const char*, 3> shown;  // the boxes after the click
  std::optional<float> resultat;     // nullopt: unchanged
  const char* report = nullptr;
};

void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

const DistanceCase kDistanceCases[] = {
    {"InitialEntriesChangeNothing", {"1", "1", "1"}, {"1", "1", "1"}, {}},
    {"Radius", {"0", "15", "1000"}, {"150,0", "15", "1000"}, {}},
    {"ReducedDistance", {"100", "0", "8"}, {"100", "50,0", "8"}, {}},
    {"Mass", {"10", "2", "0"}, {"10", "2", "125,0"}, 125.0f},
    {"MassWithDecimals", {"100", "15", "0"}, {"100", "15", "296,3"}, {}},
    {"MassMoreDigitsThanPrecision", {"100", "1", "0"}, {"100", "1", "1E6"}, 1e6f},
    // The radius computed first is not written back: the reduced-distance
    // step still divides 0 by the cube root.
    {"RadiusAndReducedDistance", {"0", "0", "8"}, {"0,0", "0,0", "8"}, 0.0f},
    // Faults: the cube root of a mass of 0 or below, never taken by a root
    // that would accept it.
    {"RadiusWithNoMass", {"0", "1", "0"}, {"0", "1", "0"}, {}, "Division flottante par zéro."},
    {"ReducedDistanceWithNoMass", {"1", "0", "0"}, {"1", "0", "0"}, {},
     "Division flottante par zéro."},
    {"NegativeMass", {"0", "1", "-8"}, {"0", "1", "-8"}, {}, "Opération flottante incorrecte."},
    {"ResultBeyondSingle", {"1E20", "1E-20", "0"}, {"1E20", "1E-20", "0"}, {},
     "Débordement flottant."},
    {"MassNotANumber", {"0", "1", "x"}, {"0", "1", "x"}, {},
     "'x' n'est pas une valeur flottante correcte."},
};

class DistanceGroup : public FormTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(DistanceGroup, Button4Click) {
  const DistanceCase& c = GetParam();
  EntryBox* edits[] = {form->Edit10, form->Edit11, form->Edit12};
  for (int i = 0; i < 3; ++i) edits[i]->SetText(c.typed[i]);
  form->Resultat = Extended(kBefore);

  form->Button4->click();

  for (int i = 0; i < 3; ++i) EXPECT_EQ(edits[i]->Text(), c.shown[i]) << "Edit" << i + 10;
  if (c.resultat) {
    EXPECT_EQ(form->Resultat.value(), *c.resultat);
  }
  ExpectOnlyReport(c.report);
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceGroup, ::testing::ValuesIn(kDistanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One click on each button goes from a product to a distance: the mass the
// first group writes is the mass the second group reads.
TEST_F(FormTest, TntMassFeedsTheReducedDistance) {
  form->Edit7->SetText("100");
  form->Edit8->SetText("1000");
  form->Edit9->SetText("4690");
  form->Button3->click();
  form->Edit10->SetText("0");
  form->Edit11->SetText("15");
  form->Button4->click();
  EXPECT_EQ(form->Edit12->Text(), "1000,00");
  EXPECT_EQ(form->Edit10->Text(), "150,0");
  EXPECT_EQ(form->MasseEquivalente.value(), 1000.0f);
  EXPECT_TRUE(boxes.empty());
}

// A mass below 0,005 kg is written "0,00", which the second group then
// takes as its wanted quantity.
TEST_F(FormTest, TntMassWrittenAsZeroBecomesTheWantedQuantity) {
  form->Button3->click();
  ASSERT_EQ(form->Edit12->Text(), "0,00");
  form->Button4->click();
  EXPECT_EQ(form->Edit12->Text(), "1,0");
  EXPECT_EQ(form->Resultat.value(), 1.0f);
  EXPECT_EQ(form->Edit10->Text(), "1");
  EXPECT_EQ(form->Edit11->Text(), "1");
}

TEST_F(FormTest, TntResultsFollowThePointSeparator) {
  ScopedDecimalSeparator point('.');
  form->Edit7->SetText("10");
  form->Edit8->SetText("1000");
  form->Edit9->SetText("46000");
  form->Button3->click();
  EXPECT_EQ(form->Label13->Caption(), "980.81");
  form->Edit10->SetText("0");
  form->Edit11->SetText("1.5");
  form->Edit12->SetText("8");
  form->Button4->click();
  EXPECT_EQ(form->Edit10->Text(), "3.0");
}

TEST_F(FormTest, TntLabel13SizesToItsResult) {
  form->Edit7->SetText("100");
  form->Edit8->SetText("123456");
  form->Edit9->SetText("4690");
  form->Button3->click();
  EXPECT_EQ(form->Label13->Caption(), "1,2346E5");
  EXPECT_GE(form->Label13->width(), form->Label13->sizeHint().width());
  EXPECT_EQ(platform::ShownHint(form->Label13), "Masse équivalente en kg");
}

// The fraction: two numerator boxes over a one-pixel bar, 4690 under it.
TEST_F(FormTest, TntFractionIsDrawnAsWritten) {
  EXPECT_EQ(form->GroupBox3->parentWidget(), form->tntSheet);
  EXPECT_EQ(form->GroupBox3->geometry(), QRect(40, 24, 457, 97));
  EXPECT_EQ(form->GroupBox3->title(), "Calcul de l'équivalence TNT");
  EXPECT_EQ(form->Shape1->geometry(), QRect(192, 64, 121, 1));
  EXPECT_EQ(form->Edit8->geometry(), QRect(192, 40, 49, 21));
  EXPECT_EQ(form->Edit9->geometry(), QRect(264, 40, 49, 21));
  EXPECT_EQ(form->Label16->Caption(), "4690");
  EXPECT_EQ(form->Label16->pos(), QPoint(240, 72));
  EXPECT_EQ(form->Edit7->geometry(), QRect(120, 54, 49, 21));
  EXPECT_EQ(platform::ShownHint(form->Edit7), "Rendement en %");
  EXPECT_EQ(platform::ShownHint(form->Edit9), "Delta H en kJ/kg");
  EXPECT_EQ(platform::ShownHint(form->Button3), "");
}

// The cube root: a radical sign from a face that really has it, its small
// index drawn over it, and a bar of large underscores over the mass box.
TEST_F(FormTest, TntRadicalIsDrawnAsWritten) {
  EXPECT_EQ(form->GroupBox4->geometry(), QRect(40, 136, 457, 137));
  EXPECT_EQ(form->GroupBox4->title(), "Calcul de la distance réduite");
  EXPECT_EQ(form->Label20->Caption(), "\u221A");
  EXPECT_EQ(form->Label20->pos(), QPoint(200, 48));
  EXPECT_EQ(form->Label20->font().pixelSize(), 32);
  EXPECT_TRUE(form->Label20->font().bold());
  EXPECT_TRUE(QFontMetrics(form->Label20->font()).inFontUcs4(0x221A))
      << form->Label20->font().family().toStdString();

  EXPECT_EQ(form->Label21->Caption(), "3");
  EXPECT_EQ(form->Label21->pos(), QPoint(200, 48));
  const QObjectList& children = form->GroupBox4->children();
  EXPECT_GT(children.indexOf(form->Label21), children.indexOf(form->Label20));

  EXPECT_EQ(form->Label22->Caption(), "___");
  EXPECT_EQ(form->Label22->pos(), QPoint(216, 16));
  EXPECT_EQ(form->Label22->font().pixelSize(), 32);
  EXPECT_EQ(form->Edit12->geometry(), QRect(224, 56, 49, 21));
  EXPECT_EQ(form->Button4->geometry(), QRect(368, 56, 75, 25));
  EXPECT_EQ(platform::ShownHint(form->Edit10), "Rayon en mètres");
  EXPECT_EQ(platform::ShownHint(form->Edit11), "Distance réduite Lambda");
  EXPECT_EQ(platform::ShownHint(form->Edit12), "Masse équivalente");
}

}  // namespace
}  // namespace korva::testing
