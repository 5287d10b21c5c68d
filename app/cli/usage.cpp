#include "app/cli/usage.h"

#include <iostream>
#include <ostream>

#include "app/cli/commands.h"

namespace {

constexpr char kSynopsis[] =
    "Usage: tumult1-cli [OPTIONS] table REPORT [OUT]\n"
    "       tumult1-cli [OPTIONS] merge [FOLDER]\n"
    "       tumult1-cli [OPTIONS] diff TABLE\n"
    "       tumult1-cli [OPTIONS] graph TABLE OUT\n"
    "       tumult1-cli [OPTIONS] export TABLE OUT\n"
    "       tumult1-cli -h | --help | --version\n";

constexpr char kDetails[] =
    "\n"
    "War tables from Astrum PLUS turn reports, without a window.\n"
    "\n"
    "Commands:\n"
    "  table REPORT [OUT]  one report to a war table; OUT, when given, receives a copy of it\n"
    "                      (an empty file when REPORT is no report), its folders created\n"
    "  merge [FOLDER]      every file of FOLDER (default: <app dir>/JoinRep/) of the first\n"
    "                      file's game and turn, merged into one war table\n"
    "  diff TABLE          the races whose marks changed since the previous turn's table\n"
    "  graph TABLE OUT     the war picture of a saved table; OUT's extension picks the\n"
    "                      format: .svg, .png or .dot\n"
    "  export TABLE OUT    the table and its picture as .csv, .json or .html (one page)\n"
    "\n"
    "Options (before the command):\n"
    "  --app-dir DIR   the program folder, given with or without its trailing /;\n"
    "                  default $TUMULT1_HOME; else the executable's folder when it can\n"
    "                  be written; else $XDG_DATA_HOME/tumult1/ (~/.local/share/tumult1/)\n"
    "  --no-bombing    bombings are not counted (they are by default)\n"
    "  --mask MASK     merge only: the file mask (default \"*.*\", every file)\n"
    "  --print         on success print the saved document to stdout, in UTF-8,\n"
    "                  instead of its path\n"
    "  -h, --help      this text\n"
    "  --version       the program's version\n"
    "\n"
    "Files, under the program folder: <game>/t<turn>(<game>).txt, the war table;\n"
    "<game>/t<turn-1>_<turn>(<game>).txt, a difference; tumult1.txt, a copy of the last\n"
    "table; tumult1.ini, the last game's figures; JoinRep/, the default merge folder.\n"
    "\n"
    "Exit status: 0 a document was written (stdout: its path); 1 no document (graph,\n"
    "export: TABLE is no war table); 2 a usage error (an unknown extension of OUT\n"
    "included); 3 a file-system error (its message on stderr).\n";

}  // namespace

void PrintUsage(std::ostream& out) { out << kSynopsis << kDetails; }

int UsageError(const std::string& message) {
  std::cerr << "tumult1-cli: " << message << "\n"
            << kSynopsis << "Try 'tumult1-cli --help' for more.\n";
  return kExitUsage;
}
