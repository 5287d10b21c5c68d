// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/war_file_command.h"

#include <iostream>
#include <optional>

#include "app/cli/output.h"
#include "app/cli/protected_out.h"
#include "app/cli/usage.h"
#include "core/export/war_output.h"
#include "core/game/game_context.h"
#include "core/messages.h"
#include "core/picture/saved_table_picture.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "lib/fill_in.h"

namespace tumult {

// Turns a saved table into one file whose format follows from OUT's extension. The arguments, the
// extension and OUT itself are checked before the table is read. The format then decides how much
// of the battle log joins the picture: the full context, blocs and line weights, or nothing. The
// bytes are complete in memory before OUT is written, and its path is printed after that.
int RunWarFileCommand(const std::string& command, bool drawing, const CliOptions& options,
                      const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    // A lone "-" passes as an operand. Options are refused before the count is checked, so a stray
    // one is named even when operands are missing.
    if (arg.size() > 1 && arg[0] == '-') return UsageError(FillIn(Tr("unknown option {1}"), {arg}));
  }
  if (args.size() != 2) return UsageError(FillIn(Tr("{1} needs TABLE and OUT"), {command}));
  const std::string& table = args[0];
  const std::string& out = args[1];
  const std::optional<WarOutput> output = WarOutputOf(out);
  // An unknown extension and one of the other command get the same answer: with drawing true,
  // "x.csv" fails because IsDrawing gives false.
  if (!output || IsDrawing(*output) != drawing) {
    return UsageError(FillIn(drawing ? Tr("{1} writes .svg, .png or .dot files, not {2}")
                                     : Tr("{1} writes .csv, .json, .html or .md files, not {2}"),
                             {command, out}));
  }
  if (const std::string kept = ProtectedOut(out, options.app_folder, table, Tr("the table"));
      !kept.empty()) {
    return UsageError(FillIn(Tr("{1}: OUT {2} is {3}: not replaced"), {command, out, kept}));
  }
  WarTables tables;
  if (!ReadWarTables(table, tables)) {
    PrintError(FillIn(Tr("{1} is no war table: nothing written"), {table}));
    return kExitNoDocument;
  }
  // Points into tables, so tables must outlive each picture built from it.
  const GameTurn* previous = tables.previous ? &*tables.previous : nullptr;
  const std::int32_t turn = tables.current.turn;
  std::string bytes;
  std::string log_error;
  if (*output == WarOutput::kJson || *output == WarOutput::kHtml ||
      *output == WarOutput::kMarkdown) {
    const GameContext context = ReadGameContext(options.app_folder, tables.game, turn);
    // Held back until OUT is written: an unreadable log costs the evidence, not the document.
    log_error = context.log_error;
    WarPicture picture = BuildWarPicture(tables.game, tables.current, previous,
                                         context.blocs ? &*context.blocs : nullptr);
    WeighByLog(picture, context.fire_lines);
    bytes = WarOutputBytes(*output, picture, ExportExtrasOf(context));
  } else if (drawing) {
    const std::optional<BlocReading> blocs = ReadBlocsOfTurn(options.app_folder, tables.game, turn);
    WarPicture picture =
        BuildWarPicture(tables.game, tables.current, previous, blocs ? &*blocs : nullptr);
    // The lines' widths come from the log; a log that cannot be read leaves them all plain, and
    // the drawing is written as before the log weighed lines.
    try {
      WeighByLog(picture, ReadGameFireLines(options.app_folder, tables.game, turn));
    } catch (const FileError&) {
    }
    bytes = WarOutputBytes(*output, picture);
  } else {  // the bare matrix
    bytes = WarOutputBytes(*output, BuildWarPicture(tables.game, tables.current, previous));
  }
  WriteFileWhole(out, bytes);
  std::cout << out << '\n';
  // OUT exists by now, yet the status tells of the log's failure. Only the full-context branch
  // sets log_error, so a drawing left with plain lines still ends with kExitWritten.
  if (!log_error.empty()) {
    PrintError(FillIn(Tr("{1}; {2} is written without the log's evidence"), {log_error, out}));
    return kExitFileError;
  }
  return kExitWritten;
}

}  // namespace tumult
