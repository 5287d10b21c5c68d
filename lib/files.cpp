// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/files.h"

#include "lib/file_error.h"
#include "lib/fill_in.h"
#include "lib/temp_file_name.h"
#include "lib/translate.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

namespace tumult {

namespace {

// Writes all of bytes to fd, riding out short writes and signals.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The temporary file being written, removed by a SIGTERM, SIGINT or SIGHUP before the signal
// ends the process. A name too long for the buffer is left to the sweep of the next start.
char pending_temp[8192];
volatile std::sig_atomic_t temp_pending = 0;
constexpr int kCleanedSignals[] = {SIGTERM, SIGINT, SIGHUP};

void RemovePendingTempAndDie(int signal) {
  if (temp_pending != 0) ::unlink(pending_temp);
  std::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Installed once, for the signals whose default would end the process; one ignored stays so.
void CleanTempOnSignals() {
  static const bool installed = [] {
    for (const int signal : kCleanedSignals) {
      struct sigaction previous;
      if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL) continue;
      struct sigaction action {};
      action.sa_handler = RemovePendingTempAndDie;
      sigemptyset(&action.sa_mask);
      ::sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  (void)installed;
}

// Marks temp_path as the file to remove on a signal until Clear() or the end of the scope.
class PendingTemp {
 public:
  explicit PendingTemp(const std::string& temp_path) {
    CleanTempOnSignals();
    if (temp_path.size() >= sizeof pending_temp) return;
    std::memcpy(pending_temp, temp_path.c_str(), temp_path.size() + 1);
    temp_pending = 1;
  }
  ~PendingTemp() { temp_pending = 0; }
  PendingTemp(const PendingTemp&) = delete;
  PendingTemp& operator=(const PendingTemp&) = delete;
};

// Opens a new, hidden file beside path, so a listing of the folder never offers a half-written
// file; -1 when none can be made. Its short name does not grow with the target's, which may be
// as long as the disk allows.
int OpenTempBeside(const std::string& path, std::string& temp_path) {
  static std::mt19937_64 generator{std::random_device{}()};
  // The pid in the name lets the sweep of a later run tell a killed run's file at once.
  const std::string folder = FolderOf(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_path = folder + TempFileName(::getpid(), generator() % 1000000000u);
    // 0666 so the kernel applies the umask, as for any file the user creates.
    const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes bytes straight into the existing target, which is no regular file: a character device,
// a FIFO or a socket gets them as a stream (a temporary file renamed over it would replace the
// node, and its reader would wait on forever); a block device is refused.
void WriteIntoNode(const std::string& path, const struct stat& target, std::string_view bytes,
                   const std::string& message) {
  if (!S_ISCHR(target.st_mode) && !S_ISFIFO(target.st_mode) && !S_ISSOCK(target.st_mode)) {
    throw FileError(FillIn(Tr("{1}: not a regular file"), {message}));
  }
  // Not blocking on a FIFO without a reader: that is an error, not a wait without end.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  int error = fd < 0 ? errno : 0;
  if (fd >= 0) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || !WriteAll(fd, bytes)) {
      error = errno;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
  }
  if (error != 0) throw FileError(message + ": " + std::strerror(error));
}

}  // namespace

void WriteFileWhole(const std::string& path, std::string_view bytes) {
  WriteFileWhole(path, bytes, FillIn(Tr("Unable to write to {1}"), {path}));
}

void WriteFileWhole(const std::string& path, std::string_view bytes, const std::string& message) {
  struct stat target;
  if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode)) {
    WriteIntoNode(path, target, bytes, message);
    return;
  }
  std::string temp_path;
  const int fd = OpenTempBeside(path, temp_path);
  if (fd < 0) throw FileError(message + ": " + std::strerror(errno));
  const PendingTemp pending(temp_path);

  // A file that is replaced keeps its permissions. The first failure gives the reason.
  struct stat old_file;
  int error = 0;
  if (::stat(path.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode) &&
      ::fchmod(fd, old_file.st_mode & 07777) != 0) {
    error = errno;
  }
  if (error == 0 && (!WriteAll(fd, bytes) || ::fsync(fd) != 0)) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp_path.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp_path.c_str());
    throw FileError(message + ": " + std::strerror(error));
  }
}

[[noreturn]] void ThrowReadError(const std::string& path, int error) {
  throw FileError(FillIn(Tr("Unable to read {1}: {2}"), {path, std::strerror(error)}));
}

int OpenForReading(const std::string& path, struct stat& info, ReadableKinds kinds) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) ThrowReadError(path, errno);
  const int flags = ::fcntl(fd, F_GETFL);
  int error = flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ? errno : 0;
  if (error == 0 && ::fstat(fd, &info) != 0) error = errno;
  if (error == 0 && S_ISDIR(info.st_mode)) error = EISDIR;
  if (error != 0) {
    ::close(fd);
    ThrowReadError(path, error);
  }
  if (kinds == ReadableKinds::kRegularOnly && !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(FillIn(Tr("Unable to read {1}: {2}"), {path, Tr("not a regular file")}));
  }
  return fd;
}

std::string ReadFileBytes(const std::string& path, const YieldFn& yield, ReadableKinds kinds) {
  struct stat info;
  return ReadFileBytes(path, info, yield, kinds);
}

std::string ReadFileBytes(const std::string& path, struct stat& info, const YieldFn& yield,
                          ReadableKinds kinds) {
  const int fd = OpenForReading(path, info, kinds);
  int error = 0;

  // Sized once from st_size, but read on to the end rather than trusting it: files under /proc
  // and pipes report 0, and a file may grow meanwhile.
  constexpr std::size_t kTailBytes = 65536;  // what a read past the expected size asks for
  const std::size_t expected = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
  std::string bytes;
  bytes.reserve(expected + kTailBytes);
  for (;;) {
    const std::size_t filled = bytes.size();
    const std::size_t want =
        filled < expected ? std::min(kReadStepBytes, expected - filled) : kTailBytes;
    // Grown by one step at a time, so that the zeroing resize touches only what is read next.
    bytes.resize(filled + want);
    const ssize_t got = ::read(fd, bytes.data() + filled, want);
    if (got < 0) {
      error = errno;
      bytes.resize(filled);
      if (error == EINTR) continue;
      ::close(fd);
      ThrowReadError(path, error);
    }
    bytes.resize(filled + static_cast<std::size_t>(got));
    if (got == 0) break;
    yield();
  }
  ::close(fd);
  return bytes;
}

std::string ReadFileStart(const std::string& path, std::size_t most) {
  struct stat info {};
  // Regular files only: one that a FIFO replaced meanwhile is refused, not waited on.
  const int fd = OpenForReading(path, info, ReadableKinds::kRegularOnly);
  std::string bytes(most, '\0');
  std::size_t got = 0;
  while (got < most) {
    const ssize_t n = ::read(fd, bytes.data() + got, most - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      ThrowReadError(path, error);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

bool FileExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void NextPathPart(std::size_t& position, std::string_view path, std::string& accumulated,
                  bool& more, bool first) {
  const std::size_t length = path.size();
  if (length == 0) {
    more = false;
    return;
  }
  // The leading "/" is the root: it stands where a drive would, is kept in front of the first
  // component and is never a component itself.
  bool rooted = false;
  if (first && path[0] == '/') {
    rooted = true;
    position = 2;
  }

  std::string component;
  std::size_t k = position;
  for (;;) {
    if (k > length) {
      position = length;
      more = false;
      break;
    }
    more = k < length;
    const char c = path[k - 1];
    if (c == '/') {
      if (k + 1 > length) {
        position = length;
        more = false;
      } else {
        position = k + 1;
      }
      break;
    }
    component += c;
    ++k;
  }

  if (component.empty()) {
    more = false;
    return;
  }
  if (first) {
    accumulated = rooted ? "/" + component : component;
  } else {
    accumulated += '/';
    accumulated += component;
  }
}

void ForceFolders(std::string_view path) {
  std::string accumulated;
  std::size_t position = 1;
  bool more = true;
  bool first = true;
  while (more) {
    const std::size_t before = accumulated.size();
    NextPathPart(position, path, accumulated, more, first);
    first = false;
    // An existing folder or one that cannot be made is passed over: the caller's save reports
    // what really matters.
    if (accumulated.size() != before) ::mkdir(accumulated.c_str(), 0777);
  }
}

}  // namespace tumult
