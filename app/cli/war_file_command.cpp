#include "app/cli/war_file_command.h"

#include <iostream>

#include "app/cli/output.h"
#include "app/cli/usage.h"
#include "core/war_output.h"
#include "core/war_table_picture.h"
#include "lib/files.h"

int RunWarFileCommand(const std::string& command, bool drawing,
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
                      (drawing ? ".svg, .png or .dot" : ".csv, .json or .html") + " files, not " +
                      out);
  }
  WarPicture picture;
  if (!ReadWarPicture(table, picture)) {
    PrintError(table + " is no war table: nothing written");
    return kExitNoDocument;
  }
  WriteFileWhole(out, WarOutputBytes(*output, picture));
  std::cout << out << '\n';
  return kExitWritten;
}
