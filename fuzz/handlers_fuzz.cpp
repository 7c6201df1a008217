// Random sequences of typed texts, clicks, radio-button and list picks and box exits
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

#include "app/main_window.h"
#include "check.h"
#include "platform/application.h"
#include "platform/style.h"

namespace {

using korva::Single;
using korva::MainWindow;
using korva::fuzz::Quoted;
using Field = Single MainWindow::*;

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
       {{"Edit1", &MainWindow::Pression}, {"Edit2", &MainWindow::Volume}, {"Edit3", &MainWindow::NbMoles},
        {"Edit4", &MainWindow::Temperature}},
       true, false, {}},
      {"Button2",
       {{"Edit5", &MainWindow::MolesCombustible}, {"Edit6", &MainWindow::MolesOxygene}},
       true, true, {}},  // an oxygen amount of 0 becomes 1
      {"Button3",
       {{"Edit7", &MainWindow::Rendement}, {"Edit8", &MainWindow::MasseProduit},
        {"Edit9", &MainWindow::DeltaH}},
       true, false, {}},
      {"Button4",
       {{"Edit10", &MainWindow::Rayon}, {"Edit11", &MainWindow::Lambda},
        {"Edit12", &MainWindow::MasseEquivalente}},
       true, false, {}},
      {"Button5", {}, false, false,
       {&MainWindow::CoefA, &MainWindow::ExpA, &MainWindow::CoefB, &MainWindow::ExpB}},
      {"Button6",
       {{"Edit15", &MainWindow::Flux1}, {"Edit16", &MainWindow::Rayon1}, {"Edit17", &MainWindow::Flux2},
        {"Edit18", &MainWindow::Rayon2}},
       true, false, {}},
      {"Edit19Exit", {{"Edit19", &MainWindow::ConcH}}, false, false, {}},
      {"Edit20Exit", {{"Edit20", &MainWindow::ConcOH}}, false, false, {}},
      {"Edit21Exit", {{"Edit21", &MainWindow::MoinsPH}}, true, true, {}},  // stores -pH
      {"Edit22Exit", {{"Edit22", &MainWindow::ConcH}}, true, false, {}},
      {"Button7",
       {{"Edit23", &MainWindow::ConcH}, {"Edit24", &MainWindow::ConcMassique},
        {"Edit25", &MainWindow::MasseMolaire}},
       false, true, {}},
      {"Button8",
       {{"Edit26", &MainWindow::Densite}, {"Edit27", &MainWindow::MasseMolaire},
        {"Edit28", &MainWindow::Fraction}},
       false, true, {}},
      // The diameter goes into no working value of its own, only into Section.
      {"Button10",
       {{"Edit29", nullptr}, {"Edit30", &MainWindow::MasseVolumique}, {"Edit31", &MainWindow::DeltaP}},
       true, false, {&MainWindow::CoefFuite, &MainWindow::Section}},
      {"Button9", {{"Edit32", &MainWindow::Fraction}}, false, true, {&MainWindow::Debit}},
      {"Button11",
       {{"Edit33", &MainWindow::Concentration}, {"Edit34", &MainWindow::Debit}, {"Edit35", &MainWindow::Cta}},
       false, true, {}},
      {"Button12",
       {{"Edit41", &MainWindow::ConcMg}, {"Edit42", &MainWindow::VolumeMolaire},
        {"Edit43", &MainWindow::MasseMolaire}, {"Edit40", &MainWindow::Ppm}},
       true, false, {}},
      {"Edit36Exit", {{"Edit36", nullptr}}, false, false, {}},
      {"Edit37Exit", {{"Edit37", nullptr}}, false, false, {}},
      {"Edit38Exit", {{"Edit38", nullptr}}, false, false, {}},
      {"Edit39Exit", {{"Edit39", nullptr}}, false, false, {}},
      {"Edit44Exit", {{"Edit44", nullptr}}, false, false, {}},
      {"Edit45Exit", {{"Edit45", nullptr}}, false, false, {}},
  };
  return models;
}

const HandlerModel* ModelOf(const std::string& trigger) {
  for (const HandlerModel& model : Models())
    if (trigger == model.trigger) return &model;
  return nullptr;
}

std::vector<Field> AllWorkingValues() {
  std::vector<Field> all = {&MainWindow::Resultat};
  for (const HandlerModel& model : Models()) {
    for (const auto& read : model.reads)
      if (read.second) all.push_back(read.second);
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

// The calculation faults, and the leak page's own for a flow without a kind.
const char* const kFaultMessages[] = {"Opération flottante incorrecte",
                                      "Division flottante par zéro", "Débordement flottant",
                                      "Choisissez le type de fuite"};

std::string ConversionMessage(const std::string& text) {
  return "'" + text + "' n'est pas une valeur flottante correcte";
}

struct Window {
  MainWindow* form = nullptr;
  std::vector<korva::EntryBox*> edits;
  std::vector<std::string> designed_texts;
  std::vector<korva::Button*> buttons;
  std::vector<korva::EntryBox*> exits;
  std::vector<korva::RadioButton*> radios;
  std::vector<korva::DropDownList*> combos;
  std::vector<std::string> reported;
};

Window* window = nullptr;

std::set<std::string> TextsOnWindow() {
  std::set<std::string> texts;
  for (korva::EntryBox* edit : window->form->findChildren<korva::EntryBox*>()) texts.insert(edit->Text());
  for (korva::Label* label : window->form->findChildren<korva::Label*>())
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
  MainWindow& form = *window->form;
  const std::vector<Field> all = AllWorkingValues();
  std::vector<std::uint32_t> before;
  for (Field f : all) before.push_back(Bits(form.*f));
  std::set<std::string> texts = TextsOnWindow();
  const HandlerModel* model = ModelOf(trigger);
  std::vector<std::string> read_texts;
  if (model)
    for (const auto& read : model->reads)
      read_texts.push_back(form.findChild<korva::EntryBox*>(read.first)->Text());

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

  // The reading phase, replayed on the texts as they were: each read's
  // stored value, and the first read that faults.
  auto value_of = [&](Field f) { return Bits(form.*f); };
  auto before_of = [&](Field f) {
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == f) return before[i];
    return 0u;
  };
  const std::size_t n = model->reads.size();
  std::vector<std::uint32_t> parsed(n, 0);
  std::size_t first_fault = n;
  std::string read_fault;
  for (std::size_t i = 0; i < n && first_fault == n; ++i) {
    const Field field = model->reads[i].second;
    Single stored = field ? form.*field : Single();
    try {
      if (field)
        stored = korva::ParseNumber(read_texts[i]);
      else
        korva::ParseNumber(read_texts[i]);
      parsed[i] = Bits(stored);
    } catch (const korva::Fault& f) {
      first_fault = i;
      read_fault = f.message();
    }
  }
  // A conversion error quotes its text, so it tells which read failed; an
  // overflow could also come from a computation between two reads.
  const bool reported_read_fault = first_fault < n && !reported.empty() &&
                                   reported[0] == read_fault && read_fault[0] == '\'';
  FUZZ_CHECK(first_fault == n || !reported.empty(), "%s: reading %s (%s) reported nothing",
             trigger.c_str(), model->reads[first_fault].first,
             Quoted(read_texts[first_fault]).c_str());
  // The reads reached hold what their boxes said (unless the handler writes
  // computed values back); the first one not reached, and all after it,
  // keep their values. With the read fault reported, the reads reached are
  // exactly those before it; another fault may have stopped the handler
  // anywhere before.
  std::size_t reached = first_fault;
  if (!model->writes_back) {
    for (std::size_t i = 0; i < reached; ++i) {
      const Field field = model->reads[i].second;
      if (!field || value_of(field) == parsed[i]) continue;
      FUZZ_CHECK(!reported.empty() && !reported_read_fault,
                 "%s: %s read %s, holds %.9g", trigger.c_str(), model->reads[i].first,
                 Quoted(read_texts[i]).c_str(), (form.*field).value());
      reached = i;
      break;
    }
  }
  if (!reported.empty() && (reported_read_fault || !model->writes_back)) {
    for (std::size_t j = reached; j < n; ++j) {
      const Field later = model->reads[j].second;
      if (!later) continue;
      FUZZ_CHECK(value_of(later) == before_of(later),
                 "%s: a fault after %zu reads changed the value read from %s", trigger.c_str(),
                 reached, model->reads[j].first);
    }
  }
  const bool read_fault_stopped_it = reported_read_fault;
  // Nothing else changes: other pages' values, and Resultat unless stored.
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Field f = all[k];
    bool own = false;
    for (const auto& read : model->reads) own = own || read.second == f;
    for (Field g : model->also_changes) own = own || g == f;
    if (f == &MainWindow::Resultat) own = model->stores_resultat && !read_fault_stopped_it;
    if (!own)
      FUZZ_CHECK(value_of(f) == before[k], "%s changed working value #%zu", trigger.c_str(), k);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  korva::platform::InstallWindowStyle(app);
  static korva::platform::Application application;
  application.SetTitle("KORVA");
  korva::SetDecimalSeparator(',');
  window = new Window;
  application.SetExceptionHook(
      [](const std::string& message) { window->reported.push_back(message); });
  application.SetMessageBoxHook(
      [](const std::string&, const std::string&, korva::platform::MessageIcon) {});
  window->form = new MainWindow;
  for (korva::EntryBox* edit : window->form->findChildren<korva::EntryBox*>()) {
    window->edits.push_back(edit);
    window->designed_texts.push_back(edit->Text());
    if (edit->OnExit) window->exits.push_back(edit);
  }
  for (korva::Button* button : window->form->findChildren<korva::Button*>())
    if (button->OnClick) window->buttons.push_back(button);
  window->radios = [] {
    std::vector<korva::RadioButton*> radios;
    for (auto* radio : window->form->findChildren<korva::RadioButton*>()) radios.push_back(radio);
    return radios;
  }();
  for (auto* combo : window->form->findChildren<korva::DropDownList*>())
    window->combos.push_back(combo);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Every sequence starts from the designed texts; working values go on
  // from earlier sequences, as they would in a long session.
  for (std::size_t i = 0; i < window->edits.size(); ++i)
    window->edits[i]->SetText(window->designed_texts[i]);
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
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
                     [edit] { korva::platform::application->Dispatch(edit->OnExit); });
        break;
      }
      case 3: {
        if (window->radios.empty()) break;
        window->radios[input.ConsumeIntegralInRange<std::size_t>(0, window->radios.size() - 1)]
            ->click();
        break;
      }
      case 4: {
        if (window->combos.empty()) break;
        auto* combo = window->combos[input.ConsumeIntegralInRange<std::size_t>(
            0, window->combos.size() - 1)];
        combo->setCurrentIndex(input.ConsumeIntegralInRange(-1, combo->count() - 1));
        break;
      }
    }
  }
  return 0;
}
