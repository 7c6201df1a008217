// The journal of calculations: every calculation that showed something,
// written to the user's data folder before its texts are shown, and the
// window that shows, copies, exports and clears it (menu "Journal").
#include <ctime>

#include "app/journal_window.h"
#include "app/main_window.h"
#include "journal/outcome_entry.h"
#include "platform/application.h"

namespace korva {

void MainWindow::KeepJournalIn(journal::Storage& storage) {
  journal_ = journal::Journal(&storage);
  journal_.Load(journal::LocalDateAndTime(std::time(nullptr)).date);
  if (journalWindow_ != nullptr) journalWindow_->ShowEntries();
}

std::string MainWindow::Record(journal::Entry entry) {
  const journal::Written written = journal_.Add(std::move(entry));
  if (journalWindow_ != nullptr) journalWindow_->ShowNewestEntry();
  if (written != journal::Written::FailureBegins) return {};
  return journal::WriteFailureMessage(journal_.Place(), journal_.LastError());
}

void MainWindow::RecordCalculation(const calc::Outcome& outcome) {
  std::optional<journal::Entry> entry =
      journal::EntryOf(outcome, journal::LocalDateAndTime(std::time(nullptr)));
  if (!entry) return;
  const std::string message = Record(std::move(*entry));
  if (message.empty()) return;
  // Told once the calculation's texts (and any report of its fault) show.
  QMetaObject::invokeMethod(
      this,
      [message] {
        platform::application->MessageBox(message, platform::application->Title(),
                                          platform::MessageIcon::None);
      },
      Qt::QueuedConnection);
}

void MainWindow::ShowJournal() {
  if (journalWindow_ == nullptr) journalWindow_ = std::make_unique<JournalWindow>(journal_);
  journalWindow_->Show();
}

}  // namespace korva
