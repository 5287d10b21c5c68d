// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/output.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "app/cli/out_of_memory.h"
#include "app/cli/standard_output.h"
#include "lib/cp1251.h"

namespace tumult {

namespace {

// Paths on disk are UTF-8 already; texts from the documents are cp1251.
std::string ForTerminal(std::string_view text) {
  // Decided for each message as a whole, so one that mixes both encodings is taken as one or the
  // other.
  return LooksLikeUtf8(text) ? std::string(text) : Cp1251ToUtf8(text);
}

}  // namespace

void PrintWritten(const CliOptions& options, const std::string& path, const LineList& document) {
  if (!options.print) {
    std::cout << path << '\n';
  } else {
    for (std::size_t i = 0; i < document.Count(); ++i) {
      std::cout << Cp1251ToUtf8(document.Get(i)) << '\n';
    }
  }
  // RunCli flushes too, but FinishWritten may end the process before control gets back there, so a
  // failed write has to be noticed here.
  FlushStandardOutput();
}

void PrintError(std::string_view message) {
  std::cerr << "tumult1-cli: " << ForTerminal(message) << '\n';
  // A file operation refused for want of memory says so in the system's words; the reason is
  // told in the program's own too, as for memory running out anywhere else.
  if (message.find(std::strerror(ENOMEM)) != std::string_view::npos) {
    std::cerr << "tumult1-cli: " << kOutOfMemoryText << '\n';
  }
}

}  // namespace tumult
