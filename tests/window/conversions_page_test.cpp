// The conversions page on a real main window: the six exit conversions run
// by real focus changes, the concentration group's zero rule, the hints.
#include <array>

#include "shown_form_fixture.h"

namespace korva::testing {
namespace {

const ExitCase kConversionExits[] = {
    {"InitialKelvin", "Edit36", "273", "Edit37", "0,00", {}},
    {"InitialCelsius", "Edit37", "0", "Edit36", "273,00", {}},
    {"RoomTemperature", "Edit37", "25", "Edit36", "298,00", {}},
    {"MinusForty", "Edit37", "-40", "Edit36", "233,00", {}},
    {"CelsiusDecimals", "Edit37", "25,55", "Edit36", "298,60", {}},
    {"AbsoluteZero", "Edit37", "-273", "Edit36", "0,00", {}},
    {"KelvinDecimals", "Edit36", "273,15", "Edit37", "0,15", {}},
    {"FiveIntegerDigits", "Edit37", "9727", "Edit36", "1E4", {}},
    {"FourIntegerDigits", "Edit37", "9726", "Edit36", "9999,00", {}},
    {"EmptyKelvin", "Edit36", "", "Edit37", "avant", {},
     "'' n'est pas une valeur flottante correcte."},
    {"InitialCalorie", "Edit38", "1", "Edit39", "4,19", {}},
    {"RoundedJoules", "Edit39", "4,19", "Edit38", "1,00", {}},
    {"OneJoule", "Edit39", "1", "Edit38", "0,24", {}},
    {"ManyCalories", "Edit38", "3000", "Edit39", "1,256E4", {}},
    {"CaloriesBeyondExtended", "Edit38", "1E4930", "Edit39", "avant", {},
     "Débordement flottant."},
    {"PointNotTheSeparator", "Edit39", "4.185", "Edit38", "avant", {},
     "'4.185' n'est pas une valeur flottante correcte."},
    {"PpmToPercent", "Edit44", "10000", "Edit45", "1", {}},
    {"OnePpm", "Edit44", "1", "Edit45", "0,0001", {}},
    {"HalfPpm", "Edit44", "0,5", "Edit45", "5E-5", {}},
    {"ManyPpm", "Edit44", "123456789", "Edit45", "12345,6789", {}},
    {"PercentToPpm", "Edit45", "1", "Edit44", "10000", {}},
    {"PercentDecimals", "Edit45", "1,23", "Edit44", "12300", {}},
    {"HugePercent", "Edit45", "1E12", "Edit44", "1E16", {}},
    {"BeyondSingleIsFine", "Edit45", "1E40", "Edit44", "1E44", {}},
};

// Nothing is stored: Resultat stays as it was (the table's nullopt).
class ConversionExit : public ExitConversion {};

TEST_P(ConversionExit, TabLeavesTheBox) { RunByTab(); }

INSTANTIATE_TEST_SUITE_P(Cases, ConversionExit, ::testing::ValuesIn(kConversionExits),
                         [](const auto& info) { return std::string(info.param.name); });

// Moving back and forth reformats both boxes; a click on another box, a
// button or Shift+Tab leaves a box as Tab does.
TEST_F(ShownFormTest, ConversionExitsByShiftTabAndClicks) {
  Enter(form->Edit39);
  QTest::keyClick(form->Edit39, Qt::Key_Backtab, Qt::ShiftModifier);  // 4,185 J
  EXPECT_EQ(form->Edit38->Text(), "1,00");
  QTest::mouseClick(form->Edit39, Qt::LeftButton);  // 1,00 cal
  EXPECT_EQ(form->Edit39->Text(), "4,19");
  form->Edit39->SetText("8,37");
  QTest::mouseClick(form->Button12, Qt::LeftButton);
  EXPECT_EQ(form->Edit38->Text(), "2,00");
  EXPECT_TRUE(boxes.empty());
}

struct ConcentrationCase {
  const char* name;
  std::array<const char*, 4> typed;  // Edit40 ppm, Edit41 mg/m3, Edit42 molar volume, Edit43 molar mass
  std::array<const char*, 4> shown;
  std::optional<float> resultat;     // nullopt: unchanged
  const char* report = nullptr;
};
void PrintTo(const ConcentrationCase& c, std::ostream* os) { *os << c.name; }

const ConcentrationCase kConcentrationCases[] = {
    {"InitialEntriesChangeNothing", {"1", "10000", "24", "71"}, {"1", "10000", "24", "71"}, {}},
    {"Ppm", {"0", "10000", "24", "71"}, {"3380,3", "10000", "24", "71"}, 3380.28173828125f},
    {"MgPerCubicMetre", {"1", "0", "24", "71"}, {"1", "3,0", "24", "71"}, 71.0f / 24.0f},
    {"MolarVolumeShownWithOneDecimal", {"1", "10000", "0", "71"}, {"1", "10000", "0,0", "71"},
     0.0071f},
    {"MolarMassInExponentForm", {"1", "10000", "24", "0"}, {"1", "10000", "24", "2,4E5"},
     240000.0f},
    {"LargePpm", {"0", "1E6", "24", "71"}, {"3,3803E5", "1E6", "24", "71"}, 338028.17f},
    {"ComputedValuesAreNotStoredBack", {"0", "0", "24", "71"}, {"0,0", "0,0", "24", "71"}, 0.0f},
    {"NegativeZeroIsWanted", {"-0", "10000", "24", "71"}, {"3380,3", "10000", "24", "71"},
     3380.28173828125f},
    {"TooSmallIsWanted", {"1E-50", "10000", "24", "71"}, {"3380,3", "10000", "24", "71"},
     3380.28173828125f},
    {"PpmAndMolarMassDivideByZero", {"0", "10000", "24", "0"}, {"0", "10000", "24", "0"}, {},
     "Division flottante par zéro."},
    {"MgAndMolarVolumeDivideByZero", {"1", "0", "0", "71"}, {"1", "0", "0", "71"}, {},
     "Division flottante par zéro."},
    {"ThreeZerosFaultAfterPpm", {"0", "0", "0", "71"}, {"0,0", "0", "0", "71"}, 0.0f,
     "Opération flottante incorrecte."},
    {"AllZero", {"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {}, "Opération flottante incorrecte."},
    {"ResultBeyondSingle", {"0", "1E30", "1E30", "1"}, {"0", "1E30", "1E30", "1"}, {},
     "Débordement flottant."},
    {"PpmReadLast", {"abc", "x", "24", "71"}, {"abc", "x", "24", "71"}, {},
     "'x' n'est pas une valeur flottante correcte."},
};

class ConversionConcentration : public FormTest,
                                public ::testing::WithParamInterface<ConcentrationCase> {};

TEST_P(ConversionConcentration, Button12Click) {
  const ConcentrationCase& c = GetParam();
  EntryBox* entries[] = {form->Edit40, form->Edit41, form->Edit42, form->Edit43};
  for (int i = 0; i < 4; ++i) entries[i]->SetText(c.typed[i]);
  form->Resultat = Extended(kResultatBefore);

  form->Button12->click();

  for (int i = 0; i < 4; ++i) EXPECT_EQ(entries[i]->Text(), c.shown[i]) << "Edit" << 40 + i;
  if (c.resultat)
    EXPECT_FLOAT_EQ(form->Resultat.value(), *c.resultat);
  else
    EXPECT_EQ(form->Resultat.value(), kResultatBefore);
  ExpectOnlyReport(c.report);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConversionConcentration, ::testing::ValuesIn(kConcentrationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The computed ppm is exactly the single nearest to 240000 / 71, and the
// working value of the box stays 0.
TEST_F(FormTest, ConcentrationStoresOnlyResultat) {
  form->Edit40->SetText("0");
  form->Button12->click();
  EXPECT_EQ(form->Resultat.value(), 3380.28173828125f);
  EXPECT_EQ(form->Ppm.value(), 0.0f);
}

TEST_F(FormTest, ConversionsHintsAndInheritedHints) {
  const char* group =
      "Mettre un 0 dans la case où vous voulez le résultat avant d'appuyer sur Calculer";
  const std::pair<QWidget*, const char*> shown[] = {
      {form->Edit40, "ppm"}, {form->Edit41, "mg/m3"},
      {form->Edit42, "Volume d'une mole à température donnée"},
      {form->Edit43, "Masse molaire en g"},
      {form->Label83, group}, {form->Shape4, group}, {form->Button12, group},
      {form->Edit44, "ppm"}, {form->Edit45, "%"}, {form->Edit36, ""}, {form->Label81, ""},
  };
  for (const auto& [control, hint] : shown)
    EXPECT_EQ(platform::ShownHint(control), QString::fromUtf8(hint))
        << control->objectName().toStdString();
  EXPECT_EQ(form->Label81->Caption(), "cal = ");
}

}  // namespace
}  // namespace korva::testing
