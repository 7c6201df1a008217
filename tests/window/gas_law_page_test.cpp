// The gas-law page bound to its calculation: a click shows what the
// calculation wrote, and a fault is reported once through the dispatch
// point with the boxes as the calculation left them.
#include "form_fixture.h"

namespace korva::testing {
namespace {

TEST_F(FormTest, GasClickShowsTheSolvedQuantity) {
  GasLawPage& page = *form->gasLawPage();
  page.pressureBox->SetText("0");
  page.solveButton->click();
  EXPECT_EQ(page.pressureBox->Text(), "2270,26806640625");
  EXPECT_EQ(page.pressureBox->cursorPosition(), 0);  // a result reads from its start
  EXPECT_EQ(form->sharedValues().lastResult.value(), 2270.26806640625f);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FormTest, GasFaultIsReportedOnceAndBoxesKeepTheirTexts) {
  GasLawPage& page = *form->gasLawPage();
  page.pressureBox->SetText("0");
  page.volumeBox->SetText("0");
  page.solveButton->click();
  ExpectOnlyReport("Division flottante par zéro.");
  EXPECT_EQ(page.pressureBox->Text(), "0");
  EXPECT_EQ(page.volumeBox->Text(), "0");
}

// The boxes are found by their designed names, in their designed places.
TEST_F(FormTest, GasBoxesKeepTheirDesignedNames) {
  GasLawPage& page = *form->gasLawPage();
  EXPECT_EQ(form->findChild<EntryBox*>("Edit1"), page.pressureBox);
  EXPECT_EQ(form->findChild<EntryBox*>("Edit4"), page.temperatureBox);
  EXPECT_EQ(form->findChild<Button*>("Button1"), page.solveButton);
  EXPECT_EQ(page.temperatureBox->geometry(), QRect(264, 22, 41, 21));
}

}  // namespace
}  // namespace korva::testing
