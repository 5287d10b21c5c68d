// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/out_of_memory.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "app/cli/commands.h"

namespace tumult {

namespace {

std::terminate_handler previous_handler = nullptr;

// Writes text to stderr as it is: no allocation, no stream that could hold it back.
void WriteError(const char* text) {
  for (std::size_t left = std::strlen(text); left > 0;) {
    const ssize_t wrote = ::write(STDERR_FILENO, text, left);
    if (wrote <= 0) return;
    text += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
}

[[noreturn]] void OnTerminate() {
  // The exception that ends the process counts as caught here: rethrown, it tells its type.
  if (const std::exception_ptr error = std::current_exception()) {
    try {
      std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
      WriteError("tumult1-cli: ");
      WriteError(kOutOfMemoryText);
      WriteError("\n");
      // What stdout holds back is half an answer: it is dropped.
      std::_Exit(kExitFileError);
    } catch (...) {
    }
  }
  if (previous_handler != nullptr) previous_handler();
  std::abort();
}

}  // namespace

void EndOnOutOfMemory() { previous_handler = std::set_terminate(OnTerminate); }

}  // namespace tumult
