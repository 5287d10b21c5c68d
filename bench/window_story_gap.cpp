// SPDX-License-Identifier: GPL-3.0-or-later

// window_story_gap: runs the main window offscreen on three reports whose story is costly (the
// history, blocs, news, picture and layout the pages show after a run) and measures the longest
// gap of its event loop, with a timer at 1 ms: from the run's start until the pages show its
// story, and then with the table shown again (the story alone, as after a run) until they show
// it; each time 300 ms beyond, for what follows.
//   window_story_gap [K]
// The reports, each one turn run in a fresh program folder (the battle log beside it):
//   blocs    a race fired on by all and K groups of three firing around their triangle (3^K
//            blocs; K is 12 unless given: 37 races)
//   wars1500 254 races, 1,500 pairs at war, a third of them others than in the turn before
//   allwar   254 races, every pair at war
// Exit status: 0 measured, 2 usage error, 3 a run failed, showed a message or never showed its
// story.

#include "lib/files.h"
#include "ui/main_window.h"
#include "ui/table_pages.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace tumult;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kSettle{300};
constexpr std::chrono::seconds kGiveUp{600};

double Ms(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// A one-turn report of game "Story" by races (the first its owner), pair (a, b) of fire being
// a line of a's ship firing on b's; CR LF, as the game writes them.
std::string Report(const std::vector<std::string>& races,
                   const std::vector<std::pair<int, int>>& fire, int turn = 3) {
  std::string text = "\r\n" + races[0] + " Report for Astrum PLUS Story Turn " +
                     std::to_string(turn) +
                     " Sun Aug 05 21:14:07 2001\r\n"
                     "\tAstrum PLUS version 2.5-b\r\n"
                     "Size: 150   Planets: 60   Players: " +
                     std::to_string(races.size()) +
                     "\r\n\r\n           Status of Players\r\n \r\n"
                     " Name          Tech   Planets  Ships\r\n";
  for (const std::string& race : races) text += " " + race + "    1.00   3        9\r\n";
  text += " \r\n          Battles\r\n \r\n";
  for (const auto& [a, b] : fire)
    text += " " + races[static_cast<std::size_t>(a)] + "  Hawk-1  fires on  " +
            races[static_cast<std::size_t>(b)] + "  Drone-2  : 3 shots, destroyed\r\n";
  text += " \r\n          End of report\r\n";
  return text;
}

std::vector<std::string> Races(int count) {
  std::vector<std::string> races;
  for (int r = 1; r <= count; ++r) races.push_back("Race" + std::to_string(r));
  return races;
}

std::string BlocsReport(int k) {
  std::vector<std::pair<int, int>> fire;
  for (int g = 0; g < k; ++g) {
    const int first = 1 + 3 * g;
    for (int i = 0; i < 3; ++i) {
      fire.emplace_back(first + i, 0);
      fire.emplace_back(first + i, first + (i + 1) % 3);
    }
  }
  return Report(Races(1 + 3 * k), fire);
}

// wars pairs at war in turn; of turn 3's, every third is another pair than in turn 2's.
std::string WarsReport(int wars, int turn) {
  std::mt19937 random(254);
  std::set<std::pair<int, int>> pairs;
  for (int k = 0; static_cast<int>(pairs.size()) < wars; ++k) {
    const int a = static_cast<int>(random() % 254), b = static_cast<int>(random() % 254);
    const int c = static_cast<int>(random() % 254), d = static_cast<int>(random() % 254);
    if (turn == 3 && k % 3 == 0) {
      if (c != d) pairs.emplace(c, d);
    } else if (a != b) {
      pairs.emplace(a, b);
    }
  }
  return Report(Races(254), {pairs.begin(), pairs.end()}, turn);
}

std::string AllAtWarReport() {
  std::vector<std::pair<int, int>> fire;
  for (int a = 0; a < 254; ++a)
    for (int b = 0; b < 254; ++b)
      if (a != b) fire.emplace_back(a, b);
  return Report(Races(254), fire);
}

struct Figures {
  double run_ms = 0;        // from the batch's start until the story shows
  double run_gap_ms = 0;    // the longest gap meanwhile: the run's own, and the story's
  double story_ms = 0;      // the table shown again: until its story shows
  double story_gap_ms = 0;  // the longest gap meanwhile and 300 ms beyond
  std::size_t lines = 0;    // the picture's lines
  bool failed = false;
};

// Runs the event loop with a 1 ms timer until done() holds at a tick and 300 ms more (or ten
// minutes in all); gives the longest gap between ticks and when done() first held.
std::pair<double, Clock::time_point> LongestGap(const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  ticker.setInterval(1);
  const Clock::time_point begin = Clock::now();
  Clock::time_point last = begin, done_at{};
  double longest = 0;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const Clock::time_point now = Clock::now();
    longest = std::max(longest, Ms(now - last));
    last = now;
    if (done_at == Clock::time_point{} && done()) done_at = now;
    if ((done_at != Clock::time_point{} && now - done_at > kSettle) || now - begin > kGiveUp)
      loop.quit();
  });
  ticker.start();
  loop.exec();
  return {longest, done_at};
}

// The last of reports run in a fresh program folder, the start-up timer's batch, until its
// story shows (the others run before it, unmeasured); then its table shown again, as after a
// run, until its story shows.
Figures Measure(const std::vector<std::string>& reports) {
  // The report in a folder of its own, as a player keeps them.
  QTemporaryDir home, report_folder;
  if (!home.isValid() || !report_folder.isValid()) qFatal("no temporary folder");
  qputenv("TUMULT1_HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  std::string report;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    report =
        QFile::encodeName(report_folder.filePath(QStringLiteral("t%1.rep").arg(i))).toStdString();
    WriteFileWhole(report, reports[i]);
    if (i + 1 == reports.size()) break;
    TForm1 earlier({report});
    while (!earlier.StartupDone() || !earlier.Pages().HasTable())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  Figures figures;
  TForm1 form({report});
  form.WorkingViews().SetMessageHook([&figures](const QString& text, const QString&) {
    std::fprintf(stderr, "window_story_gap: %s\n", text.toUtf8().constData());
    figures.failed = true;
  });
  form.show();
  const Clock::time_point begin = Clock::now();
  const auto [run_gap, run_done] =
      LongestGap([&form] { return form.StartupDone() && form.Pages().HasTable(); });
  figures.run_gap_ms = run_gap;
  figures.run_ms = Ms(run_done - begin);
  if (run_done == Clock::time_point{}) {
    figures.failed = true;
    return figures;
  }

  bool read = false;
  const Clock::time_point again = Clock::now();
  QTimer::singleShot(0, &form, [&form, &read] {
    form.Pages().Read(form.AppFolder(), form.WorkingViews().TableView());
    read = true;
  });
  const auto [story_gap, story_done] =
      LongestGap([&form, &read] { return read && form.Pages().HasTable(); });
  figures.story_gap_ms = story_gap;
  figures.story_ms = Ms(story_done - again);
  if (story_done == Clock::time_point{}) figures.failed = true;
  if (form.Pages().HasTable()) figures.lines = form.Pages().Picture().lines.size();
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int k = 12;
  if (argc > 2 || (argc == 2 && (k = std::atoi(argv[1])) <= 0)) {
    std::fputs("usage: window_story_gap [K]\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"blocs (3^" + std::to_string(k) + ", " + std::to_string(1 + 3 * k) + " races)",
       {BlocsReport(k)}},
      {"wars1500 (254 races, after a turn of 1,500 others)",
       {WarsReport(1500, 2), WarsReport(1500, 3)}},
      {"allwar (254 races, 64,262 wars)", {AllAtWarReport()}}};
  std::printf(
      "| Report | Run until its story shows | Longest gap | Story shown again after | Longest "
      "gap | Lines |\n|---|---|---|---|---|---|\n");
  int status = 0;
  for (const auto& [name, bytes] : cases) {
    const Figures f = Measure(bytes);
    std::printf("| %s | %.0f ms | %.1f ms | %.0f ms | %.1f ms | %zu |\n", name.c_str(), f.run_ms,
                f.run_gap_ms, f.story_ms, f.story_gap_ms, f.lines);
    std::fflush(stdout);
    if (f.failed) status = 3;
  }
  return status;
}
