// Binds the controls of a page to the plain state its calculations work on.
//
// A page's calculations read and write texts in a struct, never widgets.
// The binding copies each bound control's text into the struct before a
// handler runs and shows the struct's texts again after it, also when it
// faults, so that what a handler wrote before its fault is on screen behind
// the error report. A click or an exit thus runs:
//
//   controls -> state  (ReadControls)
//   handler(state)     (through the dispatch point, which reports a fault)
//   state -> controls  (ShowState; only texts that changed are rewritten)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace korva::platform {

class StateBinding {
 public:
  // The box's text is read before and written back after every handler.
  void BindText(EntryBox* box, std::string& text);
  // The label's caption is written back after every handler.
  void BindCaption(Label* label, std::string& caption);
  // The picked item of the list (empty while none is picked), read only.
  void BindChoice(DropDownList* list, std::string& picked);
  // Whether the button is checked, read only.
  void BindCheck(RadioButton* button, bool& checked);

  // Runs `handler` between ReadControls and ShowState when `button` is
  // clicked, or when the focus leaves `box` for another control.
  void OnClick(Button* button, std::function<void()> handler);
  void OnExit(EntryBox* box, std::function<void()> handler);

  void ReadControls();
  void ShowState();

 private:
  std::function<void()> Bound(std::function<void()> handler);

  std::vector<std::pair<EntryBox*, std::string*>> texts_;
  std::vector<std::pair<Label*, std::string*>> captions_;
  std::vector<std::pair<DropDownList*, std::string*>> choices_;
  std::vector<std::pair<RadioButton*, bool*>> checks_;
};

}  // namespace korva::platform
