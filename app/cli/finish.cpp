// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/finish.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace tumult {

#if defined(__SANITIZE_ADDRESS__)
#define TUMULT_CLI_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TUMULT_CLI_SANITIZED 1
#endif
#endif

// Ends the process early or returns status, depending on the options and the build.
int FinishWritten(const CliOptions& options, int status) {
  if (!options.end_process_when_written) return status;
#if !defined(TUMULT_CLI_SANITIZED)
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // _Exit runs no destructors or atexit handlers and need not flush buffered streams, so the three
  // flushes come first.
  std::_Exit(status);
#endif
  return status;
}

}  // namespace tumult
