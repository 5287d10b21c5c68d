#include "app/cli/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "lib/file_error.h"

namespace tumult {

namespace {

bool stdout_closed_at_start = false;

}  // namespace

void HoldStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) stdout_closed_at_start = true;
    // The lowest free descriptor is fd itself, the lower ones being open.
    ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
}

void FlushStandardOutput() {
  int error = stdout_closed_at_start ? EBADF : 0;
  if (error == 0) {
    errno = 0;
    std::cout.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) error = errno ? errno : EIO;
  }
  if (error != 0) {
    throw FileError(std::string("Unable to write to standard output: ") + std::strerror(error));
  }
}

}  // namespace tumult
