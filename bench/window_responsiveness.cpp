// SPDX-License-Identifier: GPL-3.0-or-later

// window_responsiveness: runs the main window offscreen on a report and measures, while it
// processes the report, how long its event loop goes unanswered, how soon a page switch answers
// and whether the line gauge moves; then how long the report page takes to show.
//   window_responsiveness [--values] REPORT
// Two runs, each in a fresh program folder: the command-line batch (the report as argument),
// its page switches visiting every page; then the process button with the report chosen, its
// switches kept off the report page so that the page is first shown once the run is over.
// --values prints "name=value" lines for scripts in place of the table.
// Exit status: 0 measured, 2 usage error, 3 the run failed or showed a message.

#include "lib/line_list.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QListView>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace tumult;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kTick{5};
constexpr std::chrono::milliseconds kSwitchEvery{50};
constexpr std::chrono::seconds kGiveUp{600};
constexpr int kReportPage = 1;

double Ms(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double Max(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

std::string Millis(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", value);
  return text;
}

template <typename W>
W* Control(TForm1& form, const char* name) {
  W* widget = form.findChild<W*>(QString::fromLatin1(name));
  if (widget == nullptr) qFatal("the window has no control %s", name);
  return widget;
}

// Runs the event loop with a 5 ms timer until done() says so at a tick, recording the gaps
// between ticks while busy() holds at either end of one: how long the loop went unanswered.
class TickWatch {
 public:
  std::vector<double> gaps_ms;
  std::string longest_gap_at;  // what at() said when the longest gap ended

  void Run(const std::function<bool()>& busy, const std::function<bool()>& done,
           const std::function<std::string()>& at) {
    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(kTick);
    const Clock::time_point begin = Clock::now();
    Clock::time_point last = begin;
    Clock::duration longest{};
    bool was_busy = false;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      const Clock::time_point now = Clock::now();
      const bool is_busy = busy();
      if (is_busy || was_busy) {
        gaps_ms.push_back(Ms(now - last));
        if (now - last > longest) {
          longest = now - last;
          longest_gap_at = at();
        }
      }
      was_busy = is_busy;
      last = now;
      if (done() || now - begin > kGiveUp) loop.quit();
    });
    ticker.start();
    loop.exec();
  }
};

// Posts a switch to the next of pages every 50 ms while on() holds, from a thread of its own,
// as a user's clicks arrive whatever the window is doing; one switch at a time. Records the
// time from the post to the switch done, the page's currentChanged handlers included.
class PageSwitcher {
 public:
  PageSwitcher(QTabWidget* tabs, std::vector<int> pages) : tabs_(tabs), pages_(std::move(pages)) {}
  ~PageSwitcher() { Stop(); }

  void Start() {
    if (pages_.empty()) return;
    thread_ = std::thread([this] { Post(); });
  }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  void SetOn(bool on) { on_ = on; }
  bool Pending() const { return pending_; }
  std::vector<double> Answers() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return answers_ms_;
  }

 private:
  void Post() {
    std::size_t next = 0;
    while (!stop_) {
      std::this_thread::sleep_for(kSwitchEvery);
      if (!on_ || pending_) continue;
      pending_ = true;
      const int target = pages_[next++ % pages_.size()];
      const Clock::time_point posted = Clock::now();
      QMetaObject::invokeMethod(
          tabs_,
          [this, target, posted] {
            tabs_->setCurrentIndex(target);
            const double ms = Ms(Clock::now() - posted);
            const std::lock_guard<std::mutex> lock(mutex_);
            answers_ms_.push_back(ms);
            pending_ = false;
          },
          Qt::QueuedConnection);
    }
  }

  QTabWidget* tabs_;
  std::vector<int> pages_;
  std::thread thread_;
  std::atomic<bool> stop_ = false, on_ = false, pending_ = false;
  mutable std::mutex mutex_;
  std::vector<double> answers_ms_;
};

// What the window showed while one command ran.
struct RunFigures {
  double command_ms = 0;            // from the last tick before it ran to the first after
  TickWatch ticks;                  // while it ran
  std::vector<double> switches_ms;  // posted while it ran
  std::set<int> gauge_values;       // of Gauge1 while shown, as the ticks found it
  std::size_t report_lines = 0;
  QStringList messages;
};

// Where the command is, told by the line gauge: it shows only while the battles are scanned.
std::string Stage(const QProgressBar& gauge, bool gauge_seen) {
  if (gauge.isVisible()) return "scan at " + std::to_string(gauge.value()) + "%";
  return gauge_seen ? "after the scan" : "before the scan";
}

// Watches form's command, which start() sets going, from its start to its end.
RunFigures WatchCommand(TForm1& form, std::vector<int> pages, const std::function<void()>& start) {
  RunFigures figures;
  form.WorkingViews().SetMessageHook(
      [&figures](const QString& text, const QString&) { figures.messages << text; });
  auto* gauge = Control<QProgressBar>(form, "Gauge1");
  PageSwitcher switcher(Control<QTabWidget>(form, "TN1"), std::move(pages));
  bool started = false, ended = false, gauge_seen = false;
  Clock::time_point last_tick = Clock::now(), started_at;

  const auto busy = [&] {
    const bool running = form.CommandRunning();
    const Clock::time_point now = Clock::now();
    if (running && !started) {
      started = true;
      started_at = last_tick;
    }
    if (started && !running && !ended) {
      ended = true;
      figures.command_ms = Ms(now - started_at);
    }
    if (running && gauge->isVisible()) {
      figures.gauge_values.insert(gauge->value());
      gauge_seen = true;
    }
    switcher.SetOn(running);
    last_tick = now;
    return running;
  };
  switcher.Start();
  QTimer::singleShot(0, &form, start);
  figures.ticks.Run(
      busy, [&] { return ended && !switcher.Pending(); },
      [&] { return form.CommandRunning() ? Stage(*gauge, gauge_seen) : "at the end"; });
  switcher.Stop();
  // A switch posted as the command ended is answered before the switcher goes.
  while (switcher.Pending()) QCoreApplication::processEvents();
  figures.switches_ms = switcher.Answers();
  figures.report_lines = form.WorkingViews().ReportView().Count();
  if (!ended) figures.messages << QStringLiteral("the command did not end in time");
  return figures;
}

// The report page after a run.
struct PageFigures {
  double shown_ms = 0;     // switched to and its report view painted
  double complete_ms = 0;  // until the view's scroll bar reaches the report's last line
  TickWatch ticks;         // meanwhile
  double again_ms = 0;     // switched away and back, painted
  double scroll_end_ms = 0;
};

double SwitchAndPaint(QTabWidget& tabs, QListView& report) {
  const Clock::time_point begin = Clock::now();
  tabs.setCurrentIndex(kReportPage);
  QCoreApplication::processEvents();
  const QPixmap picture = report.grab();
  if (picture.isNull()) qFatal("the report view painted nothing");
  return Ms(Clock::now() - begin);
}

PageFigures ShowReportPage(TForm1& form) {
  PageFigures figures;
  auto* tabs = Control<QTabWidget>(form, "TN1");
  auto* report = Control<QListView>(form, "fReport");
  tabs->setCurrentIndex(0);
  QCoreApplication::processEvents();

  const Clock::time_point begin = Clock::now();
  figures.shown_ms = SwitchAndPaint(*tabs, *report);
  const int rows = report->model()->rowCount();
  const QScrollBar* bar = report->verticalScrollBar();
  const auto laid_out = [bar, rows] { return bar->maximum() + bar->pageStep() >= rows; };
  figures.ticks.Run([&] { return !laid_out(); }, laid_out, [] { return "laying out"; });
  figures.complete_ms = Ms(Clock::now() - begin);

  tabs->setCurrentIndex(0);
  QCoreApplication::processEvents();
  figures.again_ms = SwitchAndPaint(*tabs, *report);

  const Clock::time_point scroll = Clock::now();
  report->scrollToBottom();
  QCoreApplication::processEvents();
  const QPixmap picture = report->grab();
  figures.scroll_end_ms = Ms(Clock::now() - scroll);
  return figures;
}

// A fresh program folder for one window, named to it through $TUMULT1_HOME; the window's
// remembered choices go there too ($XDG_CONFIG_HOME), not into the user's.
class Home {
 public:
  Home() {
    if (!dir_.isValid()) qFatal("no temporary folder");
    qputenv("TUMULT1_HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
  }

 private:
  QTemporaryDir dir_;
};

struct Results {
  RunFigures batch, button;
  PageFigures page;
};

Results Measure(const std::string& report) {
  Results results;
  {
    Home home;
    TForm1 form({report});
    form.show();
    // The start-up timer's first tick runs the batch.
    results.batch = WatchCommand(form, {kReportPage, 2, 0}, [] {});
  }
  {
    Home home;
    TForm1 form({});
    form.show();
    // With no argument the start-up timer's first tick runs nothing.
    while (!form.StartupDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form.WorkingViews().SetOpenDialogHook([report] { return std::optional<std::string>(report); });
    auto* process = Control<QToolButton>(form, "SpeedButton1");
    results.button = WatchCommand(form, {2, 0}, [process] { process->click(); });
    results.page = ShowReportPage(form);
  }
  return results;
}

double WorstOfRuns(const Results& r, const std::function<double(const RunFigures&)>& figure) {
  return std::max(figure(r.batch), figure(r.button));
}

void PrintValues(const Results& r) {
  std::printf("command_ms=%.1f\n", r.batch.command_ms);
  std::printf("gap_max_ms=%.1f\n",
              WorstOfRuns(r, [](const RunFigures& f) { return Max(f.ticks.gaps_ms); }));
  std::printf("gap_p99_ms=%.1f\n", WorstOfRuns(r, [](const RunFigures& f) {
                return Percentile(f.ticks.gaps_ms, 0.99);
              }));
  std::printf("switch_max_ms=%.1f\n",
              WorstOfRuns(r, [](const RunFigures& f) { return Max(f.switches_ms); }));
  std::printf("switches=%zu\n", r.batch.switches_ms.size() + r.button.switches_ms.size());
  std::printf("gauge_values=%zu\n",
              std::min(r.batch.gauge_values.size(), r.button.gauge_values.size()));
  std::printf("report_page_ms=%.1f\n", r.page.shown_ms);
  std::printf("report_complete_ms=%.1f\n", r.page.complete_ms);
  std::printf("report_gap_max_ms=%.1f\n", Max(r.page.ticks.gaps_ms));
  std::printf("scroll_end_ms=%.1f\n", r.page.scroll_end_ms);
}

void PrintTable(const std::string& report, const Results& r) {
  std::printf("window_responsiveness on %s (%zu lines)\n\n", report.c_str(), r.batch.report_lines);
  std::printf("| Measure | Batch run | Process button | Target |\n|---|---|---|---|\n");
  const auto row = [&r](const char* name, const std::function<std::string(const RunFigures&)>& of,
                        const char* target) {
    std::printf("| %s | %s | %s | %s |\n", name, of(r.batch).c_str(), of(r.button).c_str(), target);
  };
  row(
      "command", [](const RunFigures& f) { return Millis(f.command_ms); }, "");
  row(
      "event-loop gap, longest",
      [](const RunFigures& f) {
        return Millis(Max(f.ticks.gaps_ms)) + " (" + f.ticks.longest_gap_at + ")";
      },
      "<= 100 ms");
  row(
      "event-loop gap, 99th percentile",
      [](const RunFigures& f) { return Millis(Percentile(f.ticks.gaps_ms, 0.99)); }, "");
  row(
      "page switch answered, slowest",
      [](const RunFigures& f) {
        return Millis(Max(f.switches_ms)) + " of " + std::to_string(f.switches_ms.size());
      },
      "<= 100 ms");
  row(
      "line gauge values seen",
      [](const RunFigures& f) { return std::to_string(f.gauge_values.size()); }, "moves");
  const PageFigures& page = r.page;
  std::printf("| report page shown and painted | | %s (again %s) | <= 100 ms |\n",
              Millis(page.shown_ms).c_str(), Millis(page.again_ms).c_str());
  std::printf("| report page laid out to its end | | %s, longest gap %s | gap <= 100 ms |\n",
              Millis(page.complete_ms).c_str(), Millis(Max(page.ticks.gaps_ms)).c_str());
  std::printf("| report scrolled to its end | | %s | <= 100 ms |\n",
              Millis(page.scroll_end_ms).c_str());
}

constexpr char kUsage[] = "usage: window_responsiveness [--values] REPORT\n";

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  bool values = false;
  std::string report;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--values") {
      values = true;
    } else if (report.empty() && !arg.starts_with("-")) {
      report = arg;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (report.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const Results results = Measure(report);
  for (const RunFigures* run : {&results.batch, &results.button}) {
    for (const QString& message : run->messages)
      std::fprintf(stderr, "window_responsiveness: %s\n", message.toUtf8().constData());
    if (!run->messages.isEmpty() || run->report_lines == 0) return 3;
  }
  if (values)
    PrintValues(results);
  else
    PrintTable(report, results);
  return 0;
}
