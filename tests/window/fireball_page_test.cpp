// The BLEVE page on a real main window: its two groups bound to their
// calculations (a click shows the results, a fault keeps what was written
// before it on screen), the letters shown until the first click, and the
// drawn layout.
#include <array>

#include "form_fixture.h"

namespace korva::testing {
namespace {

constexpr float kBefore = 42.0f;

class BlevePageTest : public FormTest {
 protected:
  FireballPage& page() { return *form->fireballPage(); }
};

TEST_F(BlevePageTest, FireballClickShowsEveryRow) {
  page().burnsButton->setChecked(true);
  page().massForDiameterBox->SetText("1000");
  page().massForDurationBox->SetText("whatever was typed here");
  form->sharedValues().lastResult = Extended(kBefore);

  page().fireballButton->click();

  EXPECT_EQ(page().massForDurationBox->Text(), "1000");
  EXPECT_EQ(
      (std::array{
          page().diameterCoefficientLabel->Caption(), page().diameterExponentLabel->Caption(),
          page().durationCoefficientLabel->Caption(), page().durationExponentLabel->Caption()}),
      (std::array<std::string, 4>{"4,710", "0,405", "0,852", "0,260"}));
  EXPECT_EQ(page().diameterResultLabel->Caption(), "77,3");
  EXPECT_EQ(page().burningTimeResultLabel->Caption(), "5,1");
  EXPECT_EQ(page().heightResultLabel->Caption(), "38,7");
  EXPECT_EQ(form->sharedValues().lastResult.value(), kBefore);  // never stores a result
  EXPECT_TRUE(boxes.empty());
}

// The fault comes at the diameter, after the mass was copied and the
// coefficients were written: those stay on screen.
TEST_F(BlevePageTest, FireballFaultKeepsTheEarlierWrites) {
  page().massForDiameterBox->SetText("0");
  page().fireballButton->click();
  ExpectOnlyReport("Division flottante par zéro.");
  EXPECT_EQ(page().massForDurationBox->Text(), "0");
  EXPECT_EQ(page().diameterCoefficientLabel->Caption(), "3,120");
  EXPECT_EQ(page().durationExponentLabel->Caption(), "0,260");
  EXPECT_EQ(page().diameterResultLabel->Caption(), "Résultat");
}

TEST_F(BlevePageTest, FireballLettersUntilTheFirstClick) {
  EXPECT_EQ(
      (std::array{
          page().diameterCoefficientLabel->Caption(), page().diameterExponentLabel->Caption(),
          page().durationCoefficientLabel->Caption(), page().durationExponentLabel->Caption()}),
      (std::array<std::string, 4>{"A", "a", "B", "b"}));
  EXPECT_TRUE(page().lethalButton->Checked());
  page().burnsButton->setChecked(true);
  EXPECT_FALSE(page().lethalButton->Checked());
}

TEST_F(BlevePageTest, FluxClickShowsTheSolvedQuantity) {
  page().flux1Box->SetText("5");
  page().radius1Box->SetText("100");
  page().flux2Box->SetText("1,6");
  page().radius2Box->SetText("0");
  page().fluxButton->click();
  EXPECT_EQ(page().radius2Box->Text(), "176,78");
  EXPECT_EQ(form->sharedValues().lastResult.value(), 176.7766876220703125f);
  EXPECT_TRUE(boxes.empty());
}

// The first flux is computed, then the second flux's step divides by a
// radius of 0: the first box shows its new text behind the report.
TEST_F(BlevePageTest, FluxFaultKeepsTheEarlierWrite) {
  EntryBox* entries[] = {page().flux1Box, page().radius1Box, page().flux2Box, page().radius2Box};
  const char* typed[] = {"0", "2", "0", "0"};
  for (int i = 0; i < 4; ++i) entries[i]->SetText(typed[i]);
  form->sharedValues().lastResult = Extended(kBefore);

  page().fluxButton->click();

  ExpectOnlyReport("Division flottante par zéro.");
  const char* shown[] = {"0,00", "2", "0", "0"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(entries[i]->Text(), shown[i]) << "box " << i;
  EXPECT_EQ(form->sharedValues().lastResult.value(), 0.0f);
}

TEST_F(BlevePageTest, Layout) {
  EXPECT_EQ(page().fireballGroup->parentWidget(), form->bleveSheet);
  EXPECT_EQ(page().fireballGroup->geometry(), QRect(24, 8, 473, 193));
  EXPECT_EQ(page().fireballGroup->title(), "Calculs de boule de feu");
  EXPECT_EQ(page().fluxGroup->geometry(), QRect(24, 216, 473, 73));
  EXPECT_EQ(page().fluxGroup->title(), "Rapports des Flux Thermiques");
  EXPECT_EQ(page().lethalButton->text(), "Valeur Létal");
  EXPECT_EQ(page().burnsButton->text(), "Seuil de brûlures significatives");
  EXPECT_EQ(page().massForDiameterBox->geometry(), QRect(208, 60, 57, 21));
  EXPECT_EQ(page().massForDurationBox->geometry(), QRect(208, 100, 57, 21));
  // The exponents stand raised at the upper right of the mass boxes.
  EXPECT_EQ(page().diameterExponentLabel->pos(), QPoint(272, 48));
  EXPECT_EQ(page().durationExponentLabel->pos(), QPoint(272, 88));
  EXPECT_EQ(page().firstSquareLabel->pos(), QPoint(80, 24));
  EXPECT_EQ(page().secondSquareLabel->pos(), QPoint(232, 24));
  EXPECT_EQ(page().fireballButton->geometry(), QRect(368, 152, 75, 25));
  EXPECT_EQ(page().fluxButton->geometry(), QRect(368, 32, 75, 25));

  EXPECT_EQ(platform::ShownHint(page().massForDiameterBox), "Masse en kg");
  EXPECT_EQ(platform::ShownHint(page().diameterResultLabel), "mètres");
  EXPECT_EQ(platform::ShownHint(page().burningTimeResultLabel), "secondes");
  EXPECT_EQ(platform::ShownHint(page().fireballButton), "");
  EXPECT_EQ(platform::ShownHint(page().lethalButton), "");
  EXPECT_EQ(platform::ShownHint(page().radius1Box), "Rayon1");
  const char* groupHint =
      "Mettre un 0 dans la case de la valeur recherchée, puis cliquez sur Calculer";
  EXPECT_EQ(platform::ShownHint(page().firstSquareLabel), groupHint);
  EXPECT_EQ(platform::ShownHint(page().fluxButton), groupHint);
}

// The controls are found by their designed names.
TEST_F(BlevePageTest, ControlsKeepTheirDesignedNames) {
  EXPECT_EQ(Find<EntryBox>("Edit13"), page().massForDiameterBox);
  EXPECT_EQ(Find<Label>("Label30"), page().diameterResultLabel);
  EXPECT_EQ(Find<RadioButton>("RadioButton1"), page().lethalButton);
  EXPECT_EQ(Find<EntryBox>("Edit18"), page().radius2Box);
  EXPECT_EQ(Find<Button>("Button6"), page().fluxButton);
}

// Result labels grow with their caption.
TEST_F(BlevePageTest, FireballLabelsSizeToTheirCaption) {
  page().massForDiameterBox->SetText("1E12");
  page().fireballButton->click();
  for (Label* label : {page().diameterCoefficientLabel, page().diameterResultLabel,
                       page().burningTimeResultLabel, page().heightResultLabel})
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
}

}  // namespace
}  // namespace korva::testing
