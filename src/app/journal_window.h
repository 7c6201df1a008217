// The journal window: the day's calculations, oldest first, the newest in
// view (menu "Journal", Ctrl+J). Entries can be selected and copied as
// plain text (the selection, or everything), the journal exported to a
// file as plain text or as CSV for a spreadsheet, and cleared after a
// confirmation. It is shown beside the main window without blocking it.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "journal/journal.h"

namespace korva {

class JournalWindow : public QWidget {
 public:
  enum class ExportFormat { PlainText, Csv };
  // Asks the user where to export; returns the file, or "" when given up.
  using AskFileName = std::function<QString(ExportFormat format, const QString& suggested)>;
  // Asks the user to confirm `question`; true when confirmed.
  using Confirm = std::function<bool(const QString& question)>;

  explicit JournalWindow(journal::Journal& journal, QWidget* parent = nullptr);

  // Shows the window with the newest entry in view, or brings it to the
  // front when it is already shown.
  void Show();
  // Shows every entry of the journal again.
  void ShowEntries();
  // Adds the journal's newest entry to the list and brings it into view.
  void ShowNewestEntry();

  // The entries selected, in order; all of them when none is.
  std::vector<journal::Entry> SelectedOrAll() const;

  QListWidget* entryList;
  QPushButton* copyButton;
  QPushButton* exportTextButton;
  QPushButton* exportCsvButton;
  QPushButton* clearButton;
  QPushButton* closeButton;

  // The file dialog and the confirmation, replaced by tests.
  AskFileName askFileName;
  Confirm confirm;

 private:
  void Copy();
  void Export(ExportFormat format);
  void Clear();

  journal::Journal& journal_;
};

}  // namespace korva
