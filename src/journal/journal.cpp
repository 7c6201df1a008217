#include "journal/journal.h"

#include <cerrno>
#include <set>

namespace korva::journal {

void Journal::Load(const std::string& date) {
  if (storage_ == nullptr) return;
  DayFileContents contents = storage_->Read(date);
  setAside_ = contents.setAside.size();
  entries_ = std::move(contents.entries);
}

Written Journal::Add(Entry entry) {
  if (storage_ != nullptr) waiting_.push_back({entry.date, EncodeLine(entry)});
  entries_.push_back(std::move(entry));
  if (WriteWaiting()) {
    failing_ = false;
    return Written::Yes;
  }
  if (failing_) return Written::FailureGoesOn;
  failing_ = true;
  return Written::FailureBegins;
}

bool Journal::WriteWaiting() {
  std::size_t done = 0;
  for (; done < waiting_.size(); ++done) {
    const int error = storage_->Append(waiting_[done].date, waiting_[done].text);
    if (error != 0) {
      lastError_ = error;
      break;
    }
  }
  waiting_.erase(waiting_.begin(), waiting_.begin() + done);
  return waiting_.empty();
}

int Journal::Clear() {
  std::set<std::string> dates;
  for (const Entry& entry : entries_) dates.insert(entry.date);
  entries_.clear();
  waiting_.clear();
  failing_ = false;
  int result = 0;
  if (storage_ != nullptr)
    for (const std::string& date : dates)
      if (const int error = storage_->Clear(date); error != 0) result = error;
  return result;
}

std::string FailureReason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "le disque est plein";
    case EFBIG:
      return "le fichier a atteint la taille permise";
    case EROFS:
      return "le disque est en lecture seule";
    case EACCES:
    case EPERM:
      return "le dossier est protégé en écriture";
    case ENOENT:
    case ENOTDIR:
      return "le dossier n'existe pas et ne peut pas être créé";
    default:
      return "erreur d'écriture";
  }
}

std::string WriteFailureMessage(const std::string& place, int error) {
  return "Le journal des calculs ne peut pas être enregistré dans " + place + " : " +
         FailureReason(error) +
         ".\n\nKORVA continue de calculer. Les entrées sont gardées en mémoire et seront "
         "enregistrées dès que l'écriture sera de nouveau possible.";
}

}  // namespace korva::journal
