// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/export/war_output.h"
#include "core/game/game_context.h"
#include "core/picture/war_layout.h"
#include "core/picture/war_picture.h"
#include "lib/line_list.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class QPlainTextEdit;
class QTabWidget;

namespace tumult {

class GraphPage;
class HistoryPage;
class NewsPage;
class StrengthPage;
class TableHover;
class TableMarks;

// The pages that show the current table beyond its text: "Граф" (the picture, saved as SVG or
// PNG, and the table exported), "История" (the game's war periods), "Новости" (the turn's
// news) and "Силы" (the races' recorded figures over the turns, the chart saved as SVG), and
// the table view's tooltips and marks' states. The table's story (its game's history, blocs and
// news, its picture and layout) is read once each time the table view's document changes, off
// the window's thread: the pages wait ("Загрузка…") and fill in as it arrives; a story
// overtaken by another table is dropped unseen. The pages only draw what the story gave.
class TablePages : public QObject {
  Q_OBJECT

 public:
  // Appends the four pages to pages and watches table_view.
  TablePages(QTabWidget* pages, QPlainTextEdit* table_view);
  ~TablePages() override;

  // Reads what the program folder under app_folder knows of game's turn. Throws FileError. It
  // runs off the window's thread, on copies of what it is given.
  using ContextReader = std::function<GameContext(const std::string& app_folder,
                                                  const std::string& game, std::int32_t turn)>;
  // Where the context of a table's game comes from; none: only the table itself is known.
  void SetContextReader(ContextReader reader) { context_reader_ = std::move(reader); }
  // Starts showing document (the table view's, which must stay while it is shown) on every
  // page: its picture against the previous turn's table in its game's folder under app_folder,
  // and its game's context, read off the window's thread; the pages wait meanwhile and the
  // story on its way for an earlier table is dropped. A document that is no war table (a
  // difference) leaves the pages as they were (empty when they were waiting) and the tooltips
  // off. A failure of the read is told by ReadFailed.
  void Read(const std::string& app_folder, const LineList& document);
  // Read, when document is another or has changed since it was last read.
  void Show(const std::string& app_folder, const LineList& document);
  // Drops the story on its way, if any, unseen (a run is about to change the table view); the
  // pages keep waiting, and the next Show reads again.
  void DropPending();
  // True while the pages wait for the story of the table last read.
  bool Waiting() const { return waiting_; }

  // Writes the current table as path's extension says (.svg, .png, .csv, .json, .html), whole,
  // with the bytes the command line writes: the exports' extras are those of the context shown.
  // A story on its way is waited for first. False when no table is shown (also when the story
  // waited for could not be read, as ReadFailed tells) or the extension is none of those.
  // Throws FileError.
  bool SaveAs(const std::string& path);
  // Writes the chart the page "Силы" shows as SVG to path (StrengthChartSvg). False when it shows
  // none. Throws FileError.
  bool SaveStrengthSvg(const std::string& path);
  // Asked for a file name in place of the save dialog (filter: its name filters); an empty
  // answer is a cancel. An empty function restores the dialog.
  using SaveDialogHook = std::function<QString(const QString& filter)>;
  void SetSaveDialogHook(SaveDialogHook hook) { save_hook_ = std::move(hook); }

  // True while a table's story is shown (not while the pages wait for one).
  bool HasTable() const { return shown_ != nullptr; }
  // The picture shown; only while HasTable().
  const WarPicture& Picture() const;
  GraphPage* Graph() const { return graph_; }
  HistoryPage* History() const { return history_; }
  NewsPage* News() const { return news_; }
  StrengthPage* Strength() const { return strength_; }
  TableHover* Hover() const { return hover_; }
  TableMarks* Marks() const { return marks_; }

 signals:
  // The story of the table last read has arrived and every page shows it.
  void StoryShown();
  // Reading the story of the table last read failed (a FileError or out of memory): the pages
  // show no table.
  void ReadFailed(std::exception_ptr failure);

 private:
  struct Shown;
  struct Story;
  class Pending;
  // Asks for a file name (filter and suffix as the dialog takes them; the name offered is the
  // saved table's, tail added before the suffix) and has save write it; save's false is told as
  // a file not written here.
  void AskAndSave(const QString& filter, const QString& default_suffix,
                  const std::function<bool(const std::string&)>& save,
                  const std::string& tail = std::string());
  // Every page waiting for a story, the tooltips off; the table shown before is let go.
  void ShowWaiting(const LineList& document);
  // Every page without a table.
  void ShowNothing();
  // Shows the story that arrived for the table last read.
  void Present(Story story);
  // Every page showing shown, document being its text.
  void Display(const LineList& document, std::shared_ptr<Shown> shown);
  // Waits for the story on its way, if any, and shows it.
  void FinishPending();

  QTabWidget* pages_;
  GraphPage* graph_;
  HistoryPage* history_;
  NewsPage* news_;
  StrengthPage* strength_;
  TableHover* hover_;
  TableMarks* marks_;
  ContextReader context_reader_;
  SaveDialogHook save_hook_;
  std::shared_ptr<Shown> shown_;
  const LineList* read_document_ = nullptr;
  std::uint64_t read_revision_ = 0;
  // Counts the reads and drops: a story that arrives under another generation is stale.
  std::uint64_t generation_ = 0;
  bool waiting_ = false;
  Pending* pending_ = nullptr;  // the watcher of the story on its way, while waiting_
};

}  // namespace tumult
