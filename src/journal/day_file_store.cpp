#include "journal/day_file_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace korva::journal {
namespace {

// Creates `path` and every missing folder above it, each readable by the
// user alone. Returns 0 or the error.
int MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (!prefix.empty() && mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    if (slash == std::string::npos) return 0;
  }
}

// Writes all of `bytes` at the end of `file`; returns 0 or the error.
int WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// The last byte of `file`, or '\n' when it is empty or cannot be read.
char LastByte(int file, off_t size) {
  char last = '\n';
  if (size > 0 && pread(file, &last, 1, size - 1) != 1) last = '\n';
  return last;
}

}  // namespace

std::string DefaultFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') return std::string(dataHome) + "/korva";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : "/tmp";
  }
  return std::string(home) + "/.local/share/korva";
}

DayFileStore::DayFileStore(std::string folder) : folder_(std::move(folder)) {}

std::string DayFileStore::PathOf(const std::string& date) const {
  return folder_ + "/" + date + ".journal";
}

// Opened afresh for each append, so that a file removed, emptied or made
// writable again meanwhile is taken as it now is.
int DayFileStore::Open(const std::string& date, int& file) {
  if (const int error = MakeFolders(folder_); error != 0) return error;
  const std::string path = PathOf(date);
  file = open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
  if (file < 0 && errno == ENOENT) {
    // A new file: its name is flushed to disk with the folder.
    file = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file >= 0) {
      const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (folder >= 0) {
        fsync(folder);
        close(folder);
      }
    }
  }
  return file < 0 ? errno : 0;
}

int DayFileStore::Append(const std::string& date, std::string_view lines) {
  int file = -1;
  if (const int error = Open(date, file); error != 0) return error;
  struct stat status {};
  int error = fstat(file, &status) != 0 ? errno : 0;
  if (error == 0) {
    if ((status.st_mode & 0777) != 0600) fchmod(file, 0600);  // made earlier with wider rights
    // A last line cut short is ended first: reading sets it aside.
    std::string bytes(LastByte(file, status.st_size) == '\n' ? 0 : 1, '\n');
    bytes.append(lines);
    error = WriteAll(file, bytes);
    if (error == 0 && fsync(file) != 0) error = errno;
    // Whatever part went in of a failed write is taken back.
    if (error != 0 && ftruncate(file, status.st_size) != 0) {
      // The next append ends the cut line, which reading then sets aside.
    }
  }
  close(file);
  return error;
}

DayFileContents DayFileStore::Read(const std::string& date) {
  const int file = open(PathOf(date).c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(file, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(file);
  return DecodeDayFile(bytes);
}

int DayFileStore::Clear(const std::string& date) {
  const int file = open(PathOf(date).c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (file < 0) return errno == ENOENT ? 0 : errno;
  const int error = fsync(file) != 0 ? errno : 0;
  close(file);
  return error;
}

}  // namespace korva::journal
