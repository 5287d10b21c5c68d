// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/out_of_memory.h"
#include "app/cli/standard_output.h"
#include "core/messages.h"

using namespace tumult;

// Prepares the standard streams and the out-of-memory handler before anything else, then hands
// RunCli the arguments without the program name and the defaults.
int main(int argc, char** argv) {
  HoldStandardStreams();
  EndOnOutOfMemory();
  CliOptions defaults;
  defaults.end_process_when_written = true;
  defaults.language = LanguageFromEnvironment();
  return RunCli(std::vector<std::string>(argv + 1, argv + argc), defaults);
}
