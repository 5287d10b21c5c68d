// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/war_file_command.h"

#include <iostream>
#include <optional>

#include "app/cli/output.h"
#include "app/cli/protected_out.h"
#include "app/cli/usage.h"
#include "core/export/war_output.h"
#include "core/game/game_context.h"
#include "core/picture/saved_table_picture.h"
#include "lib/file_error.h"
#include "lib/files.h"

namespace tumult {

int RunWarFileCommand(const std::string& command, bool drawing, const CliOptions& options,
                      const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg.size() > 1 && arg[0] == '-') return UsageError("unknown option " + arg);
  }
  if (args.size() != 2) return UsageError(command + " needs TABLE and OUT");
  const std::string& table = args[0];
  const std::string& out = args[1];
  const std::optional<WarOutput> output = WarOutputOf(out);
  if (!output || IsDrawing(*output) != drawing) {
    return UsageError(command + " writes " +
                      (drawing ? ".svg, .png or .dot" : ".csv, .json, .html or .md") +
                      " files, not " + out);
  }
  if (const std::string kept = ProtectedOut(out, options.app_folder, table, "the table");
      !kept.empty()) {
    return UsageError(command + ": OUT " + out + " is " + kept + ": not replaced");
  }
  WarTables tables;
  if (!ReadWarTables(table, tables)) {
    PrintError(table + " is no war table: nothing written");
    return kExitNoDocument;
  }
  const GameTurn* previous = tables.previous ? &*tables.previous : nullptr;
  const std::int32_t turn = tables.current.turn;
  std::string bytes;
  std::string log_error;
  if (*output == WarOutput::kJson || *output == WarOutput::kHtml ||
      *output == WarOutput::kMarkdown) {
    const GameContext context = ReadGameContext(options.app_folder, tables.game, turn);
    log_error = context.log_error;
    WarPicture picture = BuildWarPicture(tables.game, tables.current, previous,
                                         context.blocs ? &*context.blocs : nullptr);
    WeighByLog(picture, context.logged);
    bytes = WarOutputBytes(*output, picture, ExportExtrasOf(context));
  } else if (drawing) {
    const std::optional<BlocReading> blocs = ReadBlocsOfTurn(options.app_folder, tables.game, turn);
    WarPicture picture =
        BuildWarPicture(tables.game, tables.current, previous, blocs ? &*blocs : nullptr);
    // The lines' widths come from the log; a log that cannot be read leaves them all plain, and
    // the drawing is written as before the log weighed lines.
    try {
      WeighByLog(picture, ReadLoggedTurn(options.app_folder, tables.game, turn));
    } catch (const FileError&) {
    }
    bytes = WarOutputBytes(*output, picture);
  } else {  // the bare matrix
    bytes = WarOutputBytes(*output, BuildWarPicture(tables.game, tables.current, previous));
  }
  WriteFileWhole(out, bytes);
  std::cout << out << '\n';
  if (!log_error.empty()) {
    PrintError(log_error + "; " + out + " is written without the log's evidence");
    return kExitFileError;
  }
  return kExitWritten;
}

}  // namespace tumult
