// The journal's storage on a desktop: one file per day, `<date>.journal`,
// in the user's data folder ($XDG_DATA_HOME/korva, by default
// ~/.local/share/korva), readable by the user alone (folder 0700, files
// 0600).
//
// Each append opens the file for appending, writes whole lines at once,
// then calls fsync: once Append returns, the lines survive a killed program or a
// power failure. A write that fails part way (full disk, file size limit)
// is cut back off the file, so a failed append adds nothing. A file whose
// last line was cut short (by a power failure) first gets a newline, so
// that the damaged line is set aside on reading and the new lines are whole.
#pragma once

#include <string>

#include "journal/journal.h"

namespace korva::journal {

// $XDG_DATA_HOME/korva when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/korva.
std::string DefaultFolder();

class DayFileStore : public Storage {
 public:
  explicit DayFileStore(std::string folder);

  const std::string& Folder() const { return folder_; }
  std::string PathOf(const std::string& date) const;

  int Append(const std::string& date, std::string_view lines) override;
  DayFileContents Read(const std::string& date) override;
  int Clear(const std::string& date) override;
  std::string Place() const override { return folder_; }

 private:
  // Opens the file of `date` for appending, creating the folder and the
  // file as needed; returns 0 or the error.
  int Open(const std::string& date, int& file);

  std::string folder_;
};

}  // namespace korva::journal
