// The stoichiometric concentration page bound to its calculation: a click
// shows the three results, a fault keeps the earlier results on screen,
// the oxygen-zero warning comes up over the texts as read, and the page is
// drawn as designed.
#include <QFont>

#include "form_fixture.h"

namespace korva::testing {
namespace {

const char* const kWarningText =
    "Attention, division par 0 impossible, je met 1 en valeur de nombre de moles d'oxygène";

TEST_F(FormTest, ConcentrationClickShowsItsResults) {
  ConcentrationPage& page = *form->concentrationPage();
  page.oxygenMolesBox->SetText("2");
  page.computeButton->click();
  EXPECT_EQ(page.concentrationLabel->Caption(), " = 9,5 %");
  EXPECT_EQ(page.lowerExplosiveLimitLabel->Caption(), "LIE = 4,8 %");
  EXPECT_EQ(page.flashPointPressureLabel->Caption(), "0,0475 Bars");
  EXPECT_EQ(form->sharedValues().lastResult.value(), 9.502262115478515625f);
  EXPECT_TRUE(boxes.empty());
}

// A later fault is reported once and leaves the previous results in place.
TEST_F(FormTest, ConcentrationFaultKeepsTheEarlierResultsOnScreen) {
  ConcentrationPage& page = *form->concentrationPage();
  page.computeButton->click();
  page.fuelMolesBox->SetText("-100");
  page.oxygenMolesBox->SetText("21");
  page.computeButton->click();
  ExpectOnlyReport("Division flottante par zéro.");
  EXPECT_EQ(page.concentrationLabel->Caption(), " = 17,4 %");
  EXPECT_EQ(page.lowerExplosiveLimitLabel->Caption(), "LIE = 8,7 %");
  EXPECT_EQ(page.flashPointPressureLabel->Caption(), "0,0868 Bars");
  EXPECT_EQ(page.oxygenMolesBox->Text(), "21");
}

// The warning, exactly as asked for (text, caption, no icon), comes up
// before the oxygen box is rewritten; the results follow it.
TEST_F(FormTest, ConcentrationWarningComesUpOverTheTextsAsRead) {
  ConcentrationPage& page = *form->concentrationPage();
  page.oxygenMolesBox->SetText("0");
  std::string oxygenWhileWarned;
  std::string resultWhileWarned;
  platform::application->SetMessageBoxHook(
      [&](const std::string& text, const std::string& caption, platform::MessageIcon icon) {
        boxes.push_back({text, caption, icon});
        oxygenWhileWarned = page.oxygenMolesBox->Text();
        resultWhileWarned = page.concentrationLabel->Caption();
      });
  page.computeButton->click();
  const ShownBox warning{kWarningText, "Attention !", platform::MessageIcon::None};
  EXPECT_EQ(boxes, std::vector<ShownBox>{warning});
  EXPECT_EQ(oxygenWhileWarned, "0");
  EXPECT_EQ(resultWhileWarned, "= ");
  EXPECT_EQ(page.oxygenMolesBox->Text(), "1");
  EXPECT_EQ(page.concentrationLabel->Caption(), " = 17,4 %");
}

// The result labels grow to show a longer caption in full.
TEST_F(FormTest, ConcentrationLabelsSizeToTheirCaption) {
  ConcentrationPage& page = *form->concentrationPage();
  const int before = page.flashPointPressureLabel->width();
  page.computeButton->click();
  EXPECT_GT(page.flashPointPressureLabel->width(), before);
  EXPECT_GE(page.flashPointPressureLabel->width(),
            page.flashPointPressureLabel->sizeHint().width());
  EXPECT_GE(page.lowerExplosiveLimitLabel->width(),
            page.lowerExplosiveLimitLabel->sizeHint().width());
}

TEST_F(FormTest, ConcentrationPageLayout) {
  ConcentrationPage& page = *form->concentrationPage();
  EXPECT_EQ(page.group->parentWidget(), form->concentrationSheet);
  EXPECT_EQ(page.group->geometry(), QRect(32, 16, 465, 249));
  EXPECT_EQ(page.group->title(), "Concentration Stoéchiométrique");
  EXPECT_EQ(Find<EntryBox>("Edit5"), page.fuelMolesBox);
  EXPECT_EQ(Find<EntryBox>("Edit6"), page.oxygenMolesBox);
  EXPECT_EQ(Find<Button>("Button2"), page.computeButton);
  EXPECT_EQ(Find<Label>("Label12"), page.flashPointPressureLabel);
  EXPECT_EQ(page.fuelMolesBox->geometry(), QRect(48, 20, 49, 21));
  EXPECT_EQ(page.oxygenMolesBox->geometry(), QRect(120, 20, 49, 21));
  EXPECT_EQ(page.computeButton->geometry(), QRect(376, 16, 75, 25));
  EXPECT_EQ(page.approximationsHeading->pos(), QPoint(24, 88));
  const Label* cs = Find<Label>("Label6");
  EXPECT_EQ(cs->Caption(), "[Cs] =");
  EXPECT_EQ(Find<Label>("Label7")->Caption(), "et");
  EXPECT_EQ(page.approximationsHeading->Caption(), "Approximations pratiques :");
  EXPECT_EQ(page.flashPointCaption->Caption(),
            "Pression partielle correspondant au point éclair = ");

  EXPECT_TRUE(page.approximationsHeading->font().underline());
  EXPECT_FALSE(page.approximationsHeading->font().bold());
  EXPECT_TRUE(page.lowerExplosiveLimitLabel->font().bold());
  EXPECT_EQ(page.lowerExplosiveLimitLabel->font().pixelSize(), cs->font().pixelSize());

  EXPECT_EQ(platform::ShownHint(page.fuelMolesBox), "Nombre de moles de combustible");
  EXPECT_EQ(platform::ShownHint(page.oxygenMolesBox), "Nombre de moles d'oxygène");
  EXPECT_EQ(platform::ShownHint(page.concentrationLabel), "");
  EXPECT_EQ(platform::ShownHint(page.computeButton), "");
}

}  // namespace
}  // namespace korva::testing
