// The binding of a page's controls to its plain state: what a handler sees,
// what the controls show after it, after a fault too, and what is left
// untouched.
#include "platform/state_binding.h"

#include <QTest>

#include "form_fixture.h"

namespace korva::testing {
namespace {

struct ToyState {
  std::string input = "1";
  std::string output = "avant";
  std::string picked;
  bool checked = false;
};

class StateBindingTest : public FormTest {
 protected:
  StateBindingTest() {
    box = new EntryBox(&page, "Box", {0, 0, 50, 21}, "1");
    label = new Label(&page, "Result", {0, 30, 50, 13}, "avant");
    list = new DropDownList(&page, "List", {0, 50, 80, 21}, {"un", "deux"});
    radio = new RadioButton(&page, "Radio", {0, 80, 80, 17}, "oui");
    button = new Button(&page, "Go", {0, 100, 75, 25}, "Calculer");
    binding.BindText(box, state.input);
    binding.BindCaption(label, state.output);
    binding.BindChoice(list, state.picked);
    binding.BindCheck(radio, state.checked);
  }

  QWidget page;
  EntryBox* box;
  Label* label;
  DropDownList* list;
  RadioButton* radio;
  Button* button;
  ToyState state;
  platform::StateBinding binding;
};

TEST_F(StateBindingTest, HandlerSeesTheControlsAndTheControlsShowWhatItWrote) {
  ToyState seen;
  binding.OnClick(button, [&] {
    seen = state;
    state.input = "2";
    state.output = "fait";
  });
  box->SetText("7");
  list->setCurrentIndex(1);
  radio->setChecked(true);
  button->click();
  EXPECT_EQ(seen.input, "7");
  EXPECT_EQ(seen.picked, "deux");
  EXPECT_TRUE(seen.checked);
  EXPECT_EQ(box->Text(), "2");
  EXPECT_EQ(label->Caption(), "fait");
  EXPECT_TRUE(boxes.empty());
}

// What the handler wrote before its fault is on screen when the report
// shows, and the report comes once, from the dispatch point.
TEST_F(StateBindingTest, WritesBeforeAFaultAreShownBehindTheReport) {
  binding.OnClick(button, [&] {
    state.output = "écrit";
    throw DivisionByZero();
  });
  std::string shownDuringReport;
  platform::application->SetMessageBoxHook(
      [&](const std::string& text, const std::string& caption, platform::MessageIcon icon) {
        shownDuringReport = label->Caption();
        boxes.push_back({text, caption, icon});
      });
  button->click();
  ExpectOnlyReport("Division flottante par zéro.");
  EXPECT_EQ(shownDuringReport, "écrit");
}

// A box the handler did not change keeps its cursor and undo history.
TEST_F(StateBindingTest, UnchangedBoxIsNotRewritten) {
  binding.OnClick(button, [&] { state.output = "fait"; });
  box->SetText("123");
  box->setCursorPosition(2);
  button->click();
  EXPECT_EQ(box->cursorPosition(), 2);
}

// Leaving the box for another control of the window runs its exit handler
// through the same binding.
TEST_F(StateBindingTest, ExitRunsBetweenReadAndShow) {
  binding.OnExit(box, [&] { state.output = "sortie " + state.input; });
  page.show();
  box->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  box->SetText("5");
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(label->Caption(), "sortie 5");
}

}  // namespace
}  // namespace korva::testing
