#include "app/cli/usage.h"

#include <iostream>
#include <ostream>
#include <string>

#include "app/cli/commands.h"
#include "core/program_folder.h"

namespace tumult {

namespace {

constexpr char kSynopsis[] =
    "Usage: tumult1-cli [OPTIONS] table REPORT [OUT]\n"
    "       tumult1-cli [OPTIONS] merge [FOLDER]\n"
    "       tumult1-cli [OPTIONS] diff TABLE\n"
    "       tumult1-cli [OPTIONS] history GAME [--json]\n"
    "       tumult1-cli [OPTIONS] alliances GAME [--turns K] [--json]\n"
    "       tumult1-cli [OPTIONS] news GAME [--turn N] [--against RACE] [--json]\n"
    "       tumult1-cli [OPTIONS] explain GAME TURN SHOOTER TARGET [--json]\n"
    "       tumult1-cli [OPTIONS] graph TABLE OUT\n"
    "       tumult1-cli [OPTIONS] export TABLE OUT\n"
    "       tumult1-cli -h | --help | --version\n";

// The help below the synopsis; the program folder's names come from program_folder.h.
std::string Details() {
  const std::string merge_folder(kMergeFolderName);
  const std::string last_table(kLastTableName);
  const std::string settings(kSettingsName);
  const std::string battle_log(kBattleLogName);
  return "\n"
         "War tables from Astrum PLUS turn reports, without a window.\n"
         "\n"
         "Commands:\n"
         "  table REPORT [OUT]  one report to a war table; OUT, when given, receives a copy of it\n"
         "                      (an empty file when REPORT is no report), its folders created\n"
         "  merge [FOLDER]      every file of FOLDER (default: <app dir>/" +
         merge_folder +
         "/) of the first\n"
         "                      file's game and turn, merged into one war table\n"
         "  diff TABLE          the races whose marks changed since the previous turn's table\n"
         "                      (races followed by name when the two rosters differ)\n"
         "  history GAME        the war periods of every pair of races over GAME's saved\n"
         "                      tables, one line a pair; --json: one JSON document instead\n"
         "  explain GAME TURN SHOOTER TARGET [--json]\n"
         "                      the evidence behind one mark: the mark of SHOOTER's row in\n"
         "                      TARGET's column of the saved table of TURN, and the lines of\n"
         "                      every report of that turn read here that show SHOOTER firing on\n"
         "                      (or bombing) TARGET, from the battle log; names in any letter\n"
         "                      case; --json: one JSON document instead of text\n"
         "  graph TABLE OUT     the war picture of a saved table; OUT's extension picks the\n"
         "                      format: .svg, .png or .dot; the game's inferred blocs side by\n"
         "                      side\n"
         "  export TABLE OUT    the table and its picture as .csv, .json or .html (one page),\n"
         "                      the last two with each war's evidence, the pairs' history, the\n"
         "                      inferred blocs and the turn's news from the program folder\n"
         "  alliances GAME      the blocs inferred from the battles of the game's last saved\n"
         "                      turns: races that never fired on each other but on common\n"
         "                      enemies, one line a bloc (\"no blocs\" when there are none)\n"
         "    --turns K         the last K saved turns (default 5, at least 1)\n"
         "    --json            one JSON document instead of text\n"
         "  news GAME           what changed since the previous saved turn, by name: wars begun\n"
         "                      and ended, races joined and gone, blocs formed and broken\n"
         "    --turn N          the news of turn N (default the last saved turn)\n"
         "    --against RACE    status 0 when a war on RACE began, 1 otherwise (as grep);\n"
         "                      the text shows only those wars\n"
         "    --json            one JSON document instead of text\n"
         "\n"
         "Options (before the command):\n"
         "  --app-dir DIR   the program folder, given with or without its trailing /;\n"
         "                  default $TUMULT1_HOME; else the executable's folder when it can\n"
         "                  be written; else $XDG_DATA_HOME/tumult1/ (~/.local/share/tumult1/)\n"
         "  --no-bombing    bombings are not counted (they are by default)\n"
         "  --mask MASK     merge only: the file mask (default \"*.*\", every file)\n"
         "  --print         on success print the saved document to stdout, in UTF-8,\n"
         "                  instead of its path\n"
         "  --jobs N        table and merge: scan with N threads (1 to 1024; default: the\n"
         "                  cores this process may run on); --jobs 1 scans on one thread,\n"
         "                  as the window does. A run over a second on a terminal shows\n"
         "                  its progress on stderr\n"
         "  -h, --help      this text\n"
         "  --version       the program's version\n"
         "\n"
         "Files, under the program folder: <game>/t<turn>(<game>).txt, the war table;\n"
         "<game>/t<turn-1>_<turn>(<game>).txt, a difference; " +
         last_table + ", a copy of the last\ntable; " + settings + ", the last game's figures; " +
         merge_folder + "/, the default merge folder;\n" + battle_log +
         ", the battle log (SQLite) of every report that went into a table.\n"
         "\n"
         "Exit status: 0 a document was written (stdout: its path), or history, explain,\n"
         "alliances and news printed; 1 no document (history, alliances, news: no saved table\n"
         "of the game; news: no such turn or none before it; news --against: no war on RACE\n"
         "began; explain: the mark is not W and no report read here has that fire; graph,\n"
         "export: TABLE is no war table); 2 a usage error (an unknown extension of OUT\n"
         "included); 3 a file-system error (its message on stderr), also when the table was saved\n"
         "but the battle log could not be written.\n";
}

}  // namespace

void PrintUsage(std::ostream& out) { out << kSynopsis << Details(); }

int UsageError(const std::string& message) {
  std::cerr << "tumult1-cli: " << message << "\n"
            << kSynopsis << "Try 'tumult1-cli --help' for more.\n";
  return kExitUsage;
}

}  // namespace tumult
