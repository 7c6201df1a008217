#include "platform/state_binding.h"

namespace korva::platform {

void StateBinding::BindText(EntryBox* box, std::string& text) { texts_.emplace_back(box, &text); }

void StateBinding::BindCaption(Label* label, std::string& caption) {
  captions_.emplace_back(label, &caption);
}

void StateBinding::BindChoice(DropDownList* list, std::string& picked) {
  choices_.emplace_back(list, &picked);
}

void StateBinding::BindCheck(RadioButton* button, bool& checked) {
  checks_.emplace_back(button, &checked);
}

void StateBinding::OnClick(Button* button, std::function<void()> handler) {
  button->OnClick = Bound(std::move(handler));
}

void StateBinding::OnExit(EntryBox* box, std::function<void()> handler) {
  box->OnExit = Bound(std::move(handler));
}

// The handler's fault goes on to the dispatch point that runs this, once
// the state has been shown.
std::function<void()> StateBinding::Bound(std::function<void()> handler) {
  return [this, handler = std::move(handler)] {
    ReadControls();
    try {
      handler();
    } catch (...) {
      ShowState();
      throw;
    }
    ShowState();
  };
}

void StateBinding::ReadControls() {
  for (auto& [box, text] : texts_) *text = box->Text();
  for (auto& [label, caption] : captions_) *caption = label->Caption();
  for (auto& [list, picked] : choices_) *picked = list->Text();
  for (auto& [button, checked] : checks_) *checked = button->Checked();
}

// A box rewritten with its own text would lose its cursor place and undo
// history for nothing: only what a handler changed is written.
void StateBinding::ShowState() {
  for (auto& [box, text] : texts_)
    if (box->Text() != *text) box->SetText(*text);
  for (auto& [label, caption] : captions_)
    if (label->Caption() != *caption) label->SetCaption(*caption);
}

}  // namespace korva::platform
