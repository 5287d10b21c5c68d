#pragma once

#include "core/export/war_output.h"
#include "core/game/game_context.h"
#include "core/picture/war_layout.h"
#include "core/picture/war_picture.h"
#include "lib/line_list.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QPlainTextEdit;
class QTabWidget;

namespace tumult {

class GraphPage;
class HistoryPage;
class NewsPage;
class TableHover;

// The pages that show the current table beyond its text: "Граф" (the picture, saved as SVG or
// PNG, and the table exported), "История" (the game's war periods) and "Новости" (the turn's
// news), and the table view's tooltips. The table is read and laid out once each time the table
// view's document changes; the pages only draw what that gave.
class TablePages : public QObject {
  Q_OBJECT

 public:
  // Appends the three pages to pages and watches table_view.
  TablePages(QTabWidget* pages, QPlainTextEdit* table_view);
  ~TablePages() override;

  // Reads what the program folder under app_folder knows of game's turn. Throws FileError.
  using ContextReader = std::function<GameContext(const std::string& app_folder,
                                                  const std::string& game, std::int32_t turn)>;
  // Where the context of a table's game comes from; none: only the table itself is known.
  void SetContextReader(ContextReader reader) { context_reader_ = std::move(reader); }
  // Shows document (the table view's) on every page: its picture against the previous turn's
  // table in its game's folder under app_folder, and its game's context. A document that is no
  // war table (a difference) leaves the pages as they were and the tooltips off. Throws
  // FileError.
  void Read(const std::string& app_folder, const LineList& document);
  // Read, when document is another or has changed since it was last read.
  void Show(const std::string& app_folder, const LineList& document);
  // Shows picture with context (as Show would after reading them), document being its text.
  void ShowPicture(const LineList& document, WarPicture picture, GameContext context);

  // Writes the current table as path's extension says (.svg, .png, .csv, .json, .html), whole,
  // with the bytes the command line writes: the exports' extras are those of the context shown.
  // False when no table is shown or the extension is none of those. Throws FileError.
  bool SaveAs(const std::string& path) const;
  // Asked for a file name in place of the save dialog (filter: its name filters); an empty
  // answer is a cancel. An empty function restores the dialog.
  using SaveDialogHook = std::function<QString(const QString& filter)>;
  void SetSaveDialogHook(SaveDialogHook hook) { save_hook_ = std::move(hook); }

  bool HasTable() const { return shown_ != nullptr; }
  const WarPicture& Picture() const;
  GraphPage* Graph() const { return graph_; }
  HistoryPage* History() const { return history_; }
  NewsPage* News() const { return news_; }
  TableHover* Hover() const { return hover_; }

 private:
  struct Shown;
  void AskAndSave(const QString& filter, const QString& default_suffix);

  QTabWidget* pages_;
  GraphPage* graph_;
  HistoryPage* history_;
  NewsPage* news_;
  TableHover* hover_;
  ContextReader context_reader_;
  SaveDialogHook save_hook_;
  std::unique_ptr<Shown> shown_;
  const LineList* read_document_ = nullptr;
  std::uint64_t read_revision_ = 0;
};

}  // namespace tumult
