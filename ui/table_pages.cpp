// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_pages.h"

#include "core/export/war_export.h"
#include "core/export/war_output.h"
#include "core/game/game_turns.h"
#include "core/game/war_history_intensity.h"
#include "core/picture/strength_chart_svg.h"
#include "core/program_folder.h"
#include "core/table/game_folder_search.h"
#include "core/table/previous_table.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "ui/file_dialog_columns.h"
#include "ui/graph_page.h"
#include "ui/history_page.h"
#include "ui/news_page.h"
#include "ui/pages_context.h"
#include "ui/strength_page.h"
#include "ui/table_hover.h"
#include "ui/table_marks.h"

#include <QFile>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPromise>
#include <QTabWidget>
#include <QThreadPool>

#include <utility>

namespace tumult {

struct TablePages::Shown {
  WarPicture picture;
  WarLayout layout;
  GameContext context;
  std::vector<std::vector<TurnIntensity>> intensities;  // by pair of context.history
};

// What a read off the window's thread gives: the table's story, or why there is none.
struct TablePages::Story {
  std::shared_ptr<Shown> shown;
  std::exception_ptr failure;
};

// The watcher of one read's story, under the generation that started it.
class TablePages::Pending : public QFutureWatcher<Story> {
 public:
  Pending(QObject* parent, std::uint64_t generation)
      : QFutureWatcher<Story>(parent), generation_(generation) {}
  std::uint64_t Generation() const { return generation_; }

 private:
  std::uint64_t generation_;
};

TablePages::TablePages(QTabWidget* pages, QPlainTextEdit* table_view)
    : QObject(pages),
      pages_(pages),
      graph_(new GraphPage),
      history_(new HistoryPage),
      news_(new NewsPage),
      strength_(new StrengthPage),
      hover_(new TableHover(table_view)),
      marks_(new TableMarks(table_view)) {
  pages_->addTab(graph_, tr("Граф"));
  pages_->addTab(history_, tr("История"));
  pages_->addTab(news_, tr("Новости"));
  pages_->addTab(strength_, tr("Силы"));
  const auto save_table = [this](const std::string& path) { return SaveAs(path); };
  connect(graph_, &GraphPage::SaveSvgClicked, this, [this, save_table] {
    AskAndSave(QStringLiteral("SVG (*.svg)"), QStringLiteral("svg"), save_table);
  });
  connect(graph_, &GraphPage::SavePngClicked, this, [this, save_table] {
    AskAndSave(QStringLiteral("PNG (*.png)"), QStringLiteral("png"), save_table);
  });
  connect(graph_, &GraphPage::ExportClicked, this, [this, save_table] {
    AskAndSave(tr("Веб-страница (*.html);;CSV (*.csv);;JSON (*.json);;Markdown для чата (*.md)"),
               QStringLiteral("html"), save_table);
  });
  connect(strength_, &StrengthPage::SaveSvgClicked, this, [this] {
    AskAndSave(
        QStringLiteral("SVG (*.svg)"), QStringLiteral("svg"),
        [this](const std::string& path) { return SaveStrengthSvg(path); }, "-strength");
  });
}

namespace {

// Frees a story off the window's thread: a large game's (half a million blocs) takes a tenth of
// a second to free.
template <typename T>
void LetGo(std::shared_ptr<T> story) {
  if (story != nullptr)
    QThreadPool::globalInstance()->start([story = std::move(story)]() mutable { story.reset(); });
}

}  // namespace

// A read still running when the pages go holds only its own copies: it ends in the thread pool,
// which the application waits for as it quits, and its story is dropped with its watcher.
TablePages::~TablePages() = default;

// Call only when HasTable() is true: shown_ is dereferenced without a check.
const WarPicture& TablePages::Picture() const { return shown_->picture; }

void TablePages::Show(const std::string& app_folder, const LineList& document) {
  if (read_document_ != &document || read_revision_ != document.Revision())
    Read(app_folder, document);
  else if (shown_ != nullptr && !waiting_)
    // A command that left the table as it was: its marks, let go for the command, come back.
    marks_->SetTable(document, &shown_->picture);
}

void TablePages::Read(const std::string& app_folder, const LineList& document) {
  ++generation_;
  pending_ = nullptr;
  read_document_ = &document;
  read_revision_ = document.Revision();
  GameTurn current;
  TableHeader header;
  if (!ReadGameTurn(document, current, &header.game)) {
    if (waiting_) ShowNothing();
    hover_->SetTable(document, nullptr, nullptr);
    marks_->SetTable(document, nullptr);
    return;
  }
  header.turn = current.turn;
  ShowWaiting(document);
  pending_ = new Pending(this, generation_);
  connect(pending_, &Pending::finished, this, [this, pending = pending_] {
    pending->deleteLater();
    // A story overtaken by another read or a drop, or already waited for, is not shown.
    if (pending != pending_ || pending->Generation() != generation_) {
      if (pending->future().isValid() && pending->future().resultCount() > 0)
        LetGo(pending->future().takeResult().shown);
      return;
    }
    Present(pending->future().takeResult());
  });
  const auto promise = std::make_shared<QPromise<Story>>();
  pending_->setFuture(promise->future());
  promise->start();
  // The read works on copies alone: nothing of the window is touched off its thread.
  QThreadPool::globalInstance()->start(
      [promise, app_folder, header, current = std::move(current), reader = context_reader_] {
        Story story;
        try {
          auto shown = std::make_shared<Shown>();
          // The table view holds a copy of the saved table: its previous turn is beside the
          // original.
          const std::string saved_path =
              FindGameFolder(app_folder, header.game) + TableFileName(header.game, header.turn);
          LineList previous_document;
          GameTurn previous;
          const bool has_previous = FindPreviousTurnTable(saved_path, header, previous_document) &&
                                    ReadGameTurn(previous_document, previous);
          shown->context = reader ? reader(app_folder, header.game, header.turn)
                                  : TableAloneContext(app_folder, header.game, header.turn);
          const GameContext& context = shown->context;
          shown->picture = BuildWarPicture(header.game, current, has_previous ? &previous : nullptr,
                                           context.blocs ? &*context.blocs : nullptr);
          WeighByLog(shown->picture, context.fire_lines);
          shown->layout = LayOutWarPicture(shown->picture);
          shown->intensities = HistoryIntensities(context.history, context.fire_lines);
          story.shown = std::move(shown);
        } catch (...) {
          // Told on the window's thread, where its handlers are.
          story.failure = std::current_exception();
        }
        promise->addResult(std::move(story));
        promise->finish();
      });
}

void TablePages::DropPending() {
  // The marks go with the table they were of: the run may put any text in the view.
  if (read_document_ != nullptr) marks_->SetTable(*read_document_, nullptr);
  if (pending_ == nullptr) return;
  ++generation_;
  pending_ = nullptr;
  read_document_ = nullptr;
}

void TablePages::ShowWaiting(const LineList& document) {
  waiting_ = true;
  // The pages let go of the table shown before it goes.
  graph_->ShowWaiting();
  history_->ShowWaiting();
  news_->ShowWaiting();
  strength_->ShowWaiting();
  hover_->SetTable(document, nullptr, nullptr);
  marks_->SetTable(document, nullptr);
  LetGo(std::move(shown_));
}

void TablePages::ShowNothing() {
  waiting_ = false;
  graph_->ShowPicture(nullptr, nullptr);
  history_->ShowHistory({});
  news_->ShowNews({});
  strength_->ShowStrength(nullptr, nullptr);
  LetGo(std::move(shown_));
}

void TablePages::Present(Story story) {
  pending_ = nullptr;
  if (story.failure) {
    ShowNothing();
    emit ReadFailed(story.failure);
    return;
  }
  if (read_document_ == nullptr || read_document_->Revision() != read_revision_) {
    // The table view changed without being shown: its next Show reads it again.
    read_document_ = nullptr;
    LetGo(std::move(story.shown));
    return;
  }
  Display(*read_document_, std::move(story.shown));
  emit StoryShown();
}

void TablePages::Display(const LineList& document, std::shared_ptr<Shown> shown) {
  waiting_ = false;
  // The pages point into the new table before the old one goes.
  graph_->ShowPicture(&shown->picture, &shown->layout);
  history_->ShowHistory(shown->context.history, shown->intensities);
  news_->ShowNews(shown->context.news_lines);
  const GameContext& context = shown->context;
  strength_->ShowStrength(context.strength ? &*context.strength : nullptr, &context.turns);
  hover_->SetTable(document, &shown->picture, &shown->context);
  marks_->SetTable(document, &shown->picture);
  LetGo(std::exchange(shown_, std::move(shown)));
}

void TablePages::FinishPending() {
  if (pending_ == nullptr) return;
  pending_->waitForFinished();
  Present(pending_->future().takeResult());
}

bool TablePages::SaveAs(const std::string& path) {
  const std::optional<WarOutput> output = WarOutputOf(path);
  if (!output) return false;
  // The story on its way is the very one the command line reads: waiting for it gives the same
  // bytes without reading the game twice.
  FinishPending();
  if (shown_ == nullptr) return false;
  WriteFileWhole(path, WarOutputBytes(*output, shown_->picture, ExportExtrasOf(shown_->context)));
  return true;
}

bool TablePages::SaveStrengthSvg(const std::string& path) {
  const StrengthChart* chart = strength_->Canvas()->Chart();
  if (chart == nullptr) return false;
  WriteFileWhole(path, StrengthChartSvg(*chart));
  return true;
}

void TablePages::AskAndSave(const QString& filter, const QString& default_suffix,
                            const std::function<bool(const std::string&)>& save,
                            const std::string& tail) {
  if (shown_ == nullptr) return;
  QString chosen;
  if (save_hook_) {
    chosen = save_hook_(filter);
  } else {
    QFileDialog dialog(pages_->window(), tr("Сохранить"), QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FitFileColumns(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(default_suffix);
    // The saved table's own name (a game name made safe for a file name), tail and the new suffix.
    std::string name = TableFileName(shown_->picture.game, shown_->picture.turn);
    name.replace(name.size() - 4, 4, tail + "." + default_suffix.toStdString());
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(name)));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = dialog.selectedFiles().first();
  }
  if (chosen.isEmpty()) return;
  try {
    if (!save(QFile::encodeName(chosen).toStdString()))
      QMessageBox::warning(pages_->window(), QString(),
                           tr("Такой файл здесь не пишется: %1").arg(chosen));
  } catch (const FileError& error) {
    QMessageBox::critical(pages_->window(), QString(), QString::fromUtf8(error.what()));
  }
}

}  // namespace tumult
