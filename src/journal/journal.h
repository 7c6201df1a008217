// The journal of one run: the day's entries in order, each one written to
// its storage as it is added, before its calculation's texts are shown.
//
// An entry whose storage fails (a full disk, a folder that cannot be
// written) is kept, in memory and in order, and written with the next entry
// once writing works again: nothing shown is lost while the program runs.
// The journal says when a run of failures begins, so that the front end
// tells the user once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "journal/day_file.h"
#include "journal/entry.h"

namespace korva::journal {

// Where the lines of the journal are kept: one day file per date.
class Storage {
 public:
  virtual ~Storage() = default;
  // Appends whole lines to the file of `date`, on disk when this returns 0;
  // else returns the error (an errno value) and has added nothing.
  virtual int Append(const std::string& date, std::string_view lines) = 0;
  // Every whole entry of the file of `date` (none when it does not exist).
  virtual DayFileContents Read(const std::string& date) = 0;
  // Empties the file of `date`; returns 0 or the error.
  virtual int Clear(const std::string& date) = 0;
  // Where the entries are kept, as told to the user.
  virtual std::string Place() const = 0;
};

enum class Written {
  Yes,
  // Kept in memory; writing has just started failing: tell the user.
  FailureBegins,
  // Kept in memory; the user has already been told.
  FailureGoesOn,
};

class Journal {
 public:
  // `storage` may be null: the journal is then kept in memory only.
  explicit Journal(Storage* storage) : storage_(storage) {}

  // Takes the entries of `date` already in storage, before any is added.
  void Load(const std::string& date);

  // Adds `entry` and writes it, after any entry still waiting.
  Written Add(Entry entry);

  const std::vector<Entry>& Entries() const { return entries_; }
  // Entries not yet in storage.
  std::size_t Waiting() const { return waiting_.size(); }
  // The error of the last failed write (an errno value), 0 when none.
  int LastError() const { return lastError_; }
  // Where the entries are kept, as told to the user; "" in memory only.
  std::string Place() const { return storage_ != nullptr ? storage_->Place() : std::string(); }
  // Lines of the day file that were not whole entries when it was loaded.
  std::size_t SetAside() const { return setAside_; }

  // Forgets every entry and empties their day files. Returns 0 or the error.
  int Clear();

 private:
  // Writes the waiting lines in order, as far as storage takes them.
  bool WriteWaiting();

  Storage* storage_;
  std::vector<Entry> entries_;
  struct Line {
    std::string date;
    std::string text;
  };
  std::vector<Line> waiting_;
  bool failing_ = false;
  int lastError_ = 0;
  std::size_t setAside_ = 0;
};

// Why writing failed with `error` (an errno value), in French:
// "le disque est plein".
std::string FailureReason(int error);

// The French message shown once when writing the journal into `place`
// starts failing with `error`.
std::string WriteFailureMessage(const std::string& place, int error);

}  // namespace korva::journal
