// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/command_args.h"
#include "app/cli/command_table.h"
#include "app/cli/completion_script.h"
#include "app/cli/jobs.h"
#include "app/cli/out_of_memory.h"
#include "app/cli/output.h"
#include "app/cli/standard_output.h"
#include "app/cli/usage.h"
#include "core/build_config.h"
#include "core/messages.h"
#include "lib/app_folder.h"
#include "lib/file_error.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// The value of the --lang among the options before the command, or fallback: read first, so
// that every message, a usage error before --lang's place included, is in its language.
std::string GivenLanguage(const std::vector<std::string>& args, const std::string& fallback) {
  for (std::size_t i = 0; i < args.size() && IsOption(args[i]); ++i) {
    if (args[i] == "--lang") return i + 1 < args.size() ? args[i + 1] : fallback;
    // An option's value is passed over; the option itself is looked up once.
    for (const CommandOption& option : ProgramOptions()) {
      if (option.name != args[i]) continue;
      if (!option.value.empty()) ++i;
      break;
    }
  }
  return fallback;
}

bool KnownLanguage(const std::string& code) {
  for (const std::string& known : MessageLanguages()) {
    if (known == code) return true;
  }
  return false;
}

// "en, ru".
std::string LanguageList() {
  std::string list;
  for (const std::string& code : MessageLanguages()) list += (list.empty() ? "" : ", ") + code;
  return list;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, CliOptions defaults) {
  // Every text the commands print, their messages and the help shown in one visible form.
  const VisibleControls visible;
  CliOptions options = std::move(defaults);
  const std::string language = GivenLanguage(args, options.language);
  SetMessageLanguage(KnownLanguage(language) ? language : options.language);
  std::optional<std::string> app_dir;
  std::set<std::string> given;
  std::size_t i = 0;
  for (; i < args.size() && IsOption(args[i]); ++i) {
    const std::string& option = args[i];
    if (!given.insert(option).second) return UsageError(FillIn(Tr("{1} given twice"), {option}));
    if (option == "-h" || option == "--help") {
      PrintUsage(std::cout);
      return kExitWritten;
    }
    if (option == "--bash-completion") {  // for the build, which installs it; not in --help
      std::cout << CompletionScript();
      return kExitWritten;
    }
    if (option == "--version") {
      std::cout << "tumult1-cli " << build_config::kVersionText << '\n';
      return kExitWritten;
    }
    if (option == "--no-bombing") {
      options.bombing = false;
    } else if (option == "--print") {
      options.print = true;
    } else if (option == "--app-dir" || option == "--mask" || option == "--jobs" ||
               option == "--lang") {
      if (i + 1 >= args.size() || args[i + 1].empty())
        return UsageError(FillIn(Tr("{1} needs a value"), {option}));
      const std::string& value = args[++i];
      if (option == "--app-dir") {
        app_dir = value;
      } else if (option == "--mask") {
        options.mask = value;
      } else if (option == "--lang") {
        if (!KnownLanguage(value)) {
          return UsageError(
              FillIn(Tr("--lang needs one of {1}, not {2}"), {LanguageList(), value}));
        }
      } else if (!ParseJobs(value, options.jobs)) {
        return UsageError(FillIn(Tr("--jobs needs a whole number from 1 to {1}, not {2}"),
                                 {std::to_string(kMaxJobs), value}));
      }
    } else {
      return UsageError(FillIn(Tr("unknown option {1}"), {option}));
    }
  }
  if (i == args.size()) return UsageError(Tr("no command given"));
  const std::string& command = args[i];
  const std::vector<std::string> command_args(args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                              args.end());
  const CommandEntry* entry = FindCommandEntry(command);
  // Asked for where an option may stand: after "--" a "-h" is an operand (a file, a game).
  const auto options_end = std::find(command_args.begin(), command_args.end(), "--");
  if (entry != nullptr &&
      std::find_if(command_args.begin(), options_end, [](const std::string& arg) {
        return arg == "--help" || arg == "-h";
      }) != options_end) {
    PrintCommandUsage(std::cout, *entry);
    return kExitWritten;
  }
  const auto run = entry == nullptr ? nullptr : entry->run;
  if (run == nullptr) {
    // An option after an unknown command is told as such, as after a known one.
    const CommandArgs split = SplitCommandArgs(command_args);
    return UsageError(split.error.empty() ? FillIn(Tr("unknown command {1}"), {command})
                                          : split.error);
  }

  try {
    options.app_folder = app_dir ? WithTrailingSlash(*app_dir) : DefaultAppFolder();
    if (options.jobs == 0) options.jobs = AffinityCores();
    const int status = run(options, command_args);
    // What a command printed must have arrived: a full disk or a closed pipe is a file error.
    FlushStandardOutput();
    return status;
  } catch (const FileError& error) {
    PrintError(error.what());
    return kExitFileError;
  } catch (const std::bad_alloc&) {
    PrintError(kOutOfMemoryText);
    return kExitFileError;
  } catch (const std::exception& error) {
    // Nothing else should escape; if it does (memory, say), it is no usage error either.
    PrintError(error.what());
    return kExitFileError;
  }
}

}  // namespace tumult
