// Random sequences of typed texts, clicks, radio-button picks and box exits
// on every page of a real main window (Qt's offscreen platform), each
// handler run through the dispatch point. Properties, for every event:
//   - nothing escapes the dispatch point, and at most one fault is reported:
//     one of the fault messages, or the conversion error quoting a text that
//     is on the window;
//   - reading the boxes into working values follows the box order: a fault
//     while reading (a text that is not a number, a value beyond the single
//     range) is the one reported, the working values read before it hold
//     what their boxes said, and it and those after it keep their values;
//   - a handler changes no working value but its own, and Resultat only when
//     it is one of the handlers that store it.
#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "check.h"
#include "platform/application.h"
#include "platform/style.h"

namespace {

using korva::Single;
using korva::TForm1;
using korva::fuzz::Quoted;
using Field = Single TForm1::*;

// What a handler reads into working values, in its order, and what else it
// may change.
struct HandlerModel {
  const char* trigger;  // button name, or box name + "Exit"
  std::vector<std::pair<const char*, Field>> reads;
  bool stores_resultat;
  bool writes_back;     // computed values go back into the working values
  std::vector<Field> also_changes;
};

const std::vector<HandlerModel>& Models() {
  static const std::vector<HandlerModel> models = {
      {"Button1",
       {{"Edit1", &TForm1::Pression}, {"Edit2", &TForm1::Volume}, {"Edit3", &TForm1::NbMoles},
        {"Edit4", &TForm1::Temperature}},
       true, false, {}},
      {"Button2",
       {{"Edit5", &TForm1::MolesCombustible}, {"Edit6", &TForm1::MolesOxygene}},
       true, true, {}},  // an oxygen amount of 0 becomes 1
      {"Button3",
       {{"Edit7", &TForm1::Rendement}, {"Edit8", &TForm1::MasseProduit},
        {"Edit9", &TForm1::DeltaH}},
       true, false, {}},
      {"Button4",
       {{"Edit10", &TForm1::Rayon}, {"Edit11", &TForm1::Lambda},
        {"Edit12", &TForm1::MasseEquivalente}},
       true, false, {}},
      {"Button5", {}, false, false,
       {&TForm1::CoefA, &TForm1::ExpA, &TForm1::CoefB, &TForm1::ExpB}},
      {"Button6",
       {{"Edit15", &TForm1::Flux1}, {"Edit16", &TForm1::Rayon1}, {"Edit17", &TForm1::Flux2},
        {"Edit18", &TForm1::Rayon2}},
       true, false, {}},
  };
  return models;
}

const HandlerModel* ModelOf(const std::string& trigger) {
  for (const HandlerModel& model : Models())
    if (trigger == model.trigger) return &model;
  return nullptr;
}

std::vector<Field> AllWorkingValues() {
  std::vector<Field> all = {&TForm1::Resultat};
  for (const HandlerModel& model : Models()) {
    for (const auto& read : model.reads) all.push_back(read.second);
    for (Field f : model.also_changes) all.push_back(f);
  }
  return all;
}

std::uint32_t Bits(Single s) {
  const float v = s.value();
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

const char* const kFaultMessages[] = {"Opération flottante incorrecte",
                                      "Division flottante par zéro", "Débordement flottant"};

std::string ConversionMessage(const std::string& text) {
  return "'" + text + "' n'est pas une valeur flottante correcte";
}

struct Window {
  TForm1* form = nullptr;
  std::vector<korva::TEdit*> edits;
  std::vector<std::string> designed_texts;
  std::vector<korva::TButton*> buttons;
  std::vector<korva::TEdit*> exits;
  std::vector<korva::TRadioButton*> radios;
  std::vector<std::string> reported;
};

Window* window = nullptr;

std::set<std::string> TextsOnWindow() {
  std::set<std::string> texts;
  for (korva::TEdit* edit : window->form->findChildren<korva::TEdit*>()) texts.insert(edit->Text());
  for (korva::TLabel* label : window->form->findChildren<korva::TLabel*>())
    texts.insert(label->Caption());
  return texts;
}

std::string RandomText(FuzzedDataProvider& input) {
  if (input.ConsumeBool()) return input.ConsumeRandomLengthString(64);
  static const char kPieces[] = "0123456789,,,EE--+ .x";
  std::string text;
  const int length = input.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < length; ++i)
    text += kPieces[input.ConsumeIntegralInRange<std::size_t>(0, sizeof kPieces - 2)];
  return text;
}

// Runs one handler and checks the properties against the window before it.
void FireAndCheck(const std::string& trigger, const std::function<void()>& fire) {
  TForm1& form = *window->form;
  const std::vector<Field> all = AllWorkingValues();
  std::vector<std::uint32_t> before;
  for (Field f : all) before.push_back(Bits(form.*f));
  std::set<std::string> texts = TextsOnWindow();
  const HandlerModel* model = ModelOf(trigger);
  std::vector<std::string> read_texts;
  if (model)
    for (const auto& read : model->reads)
      read_texts.push_back(form.findChild<korva::TEdit*>(read.first)->Text());

  window->reported.clear();
  fire();

  const std::vector<std::string>& reported = window->reported;
  FUZZ_CHECK(reported.size() <= 1, "%s reported %zu faults", trigger.c_str(), reported.size());
  if (!reported.empty()) {
    const std::string& message = reported[0];
    bool known = false;
    for (const char* fault : kFaultMessages) known = known || message == fault;
    for (const std::string& text : TextsOnWindow()) texts.insert(text);
    for (const std::string& text : texts) known = known || message == ConversionMessage(text);
    FUZZ_CHECK(known, "%s reported %s", trigger.c_str(), Quoted(message).c_str());
  }
  if (!model) return;

  // The reading phase, replayed on the texts as they were.
  auto value_of = [&](Field f) { return Bits(form.*f); };
  auto before_of = [&](Field f) {
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == f) return before[i];
    return 0u;
  };
  bool read_fault = false;
  for (std::size_t i = 0; i < model->reads.size(); ++i) {
    const Field field = model->reads[i].second;
    Single expected = form.*field;
    std::string fault;
    try {
      expected = korva::ParseNumber(read_texts[i]);
    } catch (const korva::Fault& f) {
      fault = f.message();
    }
    if (!fault.empty()) {
      read_fault = true;
      FUZZ_CHECK(reported.size() == 1 && reported[0] == fault,
                 "%s: reading %s (%s) should report %s", trigger.c_str(), model->reads[i].first,
                 Quoted(read_texts[i]).c_str(), Quoted(fault).c_str());
      for (std::size_t j = i; j < model->reads.size(); ++j) {
        const Field later = model->reads[j].second;
        FUZZ_CHECK(value_of(later) == before_of(later),
                   "%s: fault at %s changed the value read from %s", trigger.c_str(),
                   model->reads[i].first, model->reads[j].first);
      }
      break;
    }
    if (!model->writes_back) {
      FUZZ_CHECK(value_of(field) == Bits(expected), "%s: %s read %s as %.9g, holds %.9g",
                 trigger.c_str(), model->reads[i].first, Quoted(read_texts[i]).c_str(),
                 expected.value(), (form.*field).value());
    }
  }
  // Nothing else changes: other pages' values, and Resultat unless stored.
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Field f = all[k];
    bool own = false;
    for (const auto& read : model->reads) own = own || read.second == f;
    for (Field g : model->also_changes) own = own || g == f;
    if (f == &TForm1::Resultat) own = model->stores_resultat && !read_fault;
    if (!own)
      FUZZ_CHECK(value_of(f) == before[k], "%s changed working value #%zu", trigger.c_str(), k);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  korva::platform::InstallWindowStyle(app);
  static korva::platform::TApplication application;
  application.SetTitle("KORVA");
  korva::SetDecimalSeparator(',');
  window = new Window;
  application.SetExceptionHook(
      [](const std::string& message) { window->reported.push_back(message); });
  application.SetMessageBoxHook([](const std::string&, const std::string&, unsigned) {
    return int(korva::platform::IDOK);
  });
  window->form = new TForm1;
  for (korva::TEdit* edit : window->form->findChildren<korva::TEdit*>()) {
    window->edits.push_back(edit);
    window->designed_texts.push_back(edit->Text());
    if (edit->OnExit) window->exits.push_back(edit);
  }
  for (korva::TButton* button : window->form->findChildren<korva::TButton*>())
    if (button->OnClick) window->buttons.push_back(button);
  window->radios = [] {
    std::vector<korva::TRadioButton*> radios;
    for (auto* radio : window->form->findChildren<korva::TRadioButton*>()) radios.push_back(radio);
    return radios;
  }();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Every sequence starts from the designed texts; working values go on
  // from earlier sequences, as they would in a long session.
  for (std::size_t i = 0; i < window->edits.size(); ++i)
    window->edits[i]->SetText(window->designed_texts[i]);
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
      case 0: {
        auto* edit = window->edits[input.ConsumeIntegralInRange<std::size_t>(
            0, window->edits.size() - 1)];
        edit->SetText(RandomText(input));
        break;
      }
      case 1: {
        auto* button = window->buttons[input.ConsumeIntegralInRange<std::size_t>(
            0, window->buttons.size() - 1)];
        FireAndCheck(button->objectName().toStdString(), [button] { button->click(); });
        break;
      }
      case 2: {
        if (window->exits.empty()) break;
        auto* edit = window->exits[input.ConsumeIntegralInRange<std::size_t>(
            0, window->exits.size() - 1)];
        FireAndCheck(edit->objectName().toStdString() + "Exit",
                     [edit] { korva::platform::Application->Dispatch(edit->OnExit); });
        break;
      }
      case 3: {
        if (window->radios.empty()) break;
        window->radios[input.ConsumeIntegralInRange<std::size_t>(0, window->radios.size() - 1)]
            ->click();
        break;
      }
    }
  }
  return 0;
}
