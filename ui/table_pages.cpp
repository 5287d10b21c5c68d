#include "ui/table_pages.h"

#include "core/export/war_export.h"
#include "core/game/game_turns.h"
#include "core/program_folder.h"
#include "core/table/game_folder_search.h"
#include "core/table/previous_table.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "ui/graph_page.h"
#include "ui/history_page.h"
#include "ui/news_page.h"
#include "ui/pages_context.h"
#include "ui/table_hover.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <utility>

namespace tumult {

struct TablePages::Shown {
  WarPicture picture;
  WarLayout layout;
  GameContext context;
};

TablePages::TablePages(QTabWidget* pages, QPlainTextEdit* table_view)
    : QObject(pages),
      pages_(pages),
      graph_(new GraphPage),
      history_(new HistoryPage),
      news_(new NewsPage),
      hover_(new TableHover(table_view)) {
  pages_->addTab(graph_, QString::fromUtf8(u8"Граф"));
  pages_->addTab(history_, QString::fromUtf8(u8"История"));
  pages_->addTab(news_, QString::fromUtf8(u8"Новости"));
  connect(graph_, &GraphPage::SaveSvgClicked, this,
          [this] { AskAndSave(QStringLiteral("SVG (*.svg)"), QStringLiteral("svg")); });
  connect(graph_, &GraphPage::SavePngClicked, this,
          [this] { AskAndSave(QStringLiteral("PNG (*.png)"), QStringLiteral("png")); });
  connect(graph_, &GraphPage::ExportClicked, this, [this] {
    AskAndSave(QString::fromUtf8(u8"Веб-страница (*.html);;CSV (*.csv);;JSON (*.json)"),
               QStringLiteral("html"));
  });
}

TablePages::~TablePages() = default;

const WarPicture& TablePages::Picture() const { return shown_->picture; }

void TablePages::Show(const std::string& app_folder, const LineList& document) {
  if (read_document_ != &document || read_revision_ != document.Revision())
    Read(app_folder, document);
}

void TablePages::Read(const std::string& app_folder, const LineList& document) {
  read_document_ = &document;
  read_revision_ = document.Revision();
  GameTurn current;
  TableHeader header;
  if (!ReadGameTurn(document, current, &header.game)) {
    hover_->SetTable(document, nullptr, nullptr);
    return;
  }
  header.turn = current.turn;
  // The table view holds a copy of the saved table: its previous turn is beside the original.
  const std::string saved_path =
      FindGameFolder(app_folder, header.game) + TableFileName(header.game, header.turn);
  LineList previous_document;
  GameTurn previous;
  const bool has_previous = FindPreviousTurnTable(saved_path, header, previous_document) &&
                            ReadGameTurn(previous_document, previous);
  GameContext context = context_reader_ ? context_reader_(app_folder, header.game, header.turn)
                                        : TableAloneContext(app_folder, header.game, header.turn);
  WarPicture picture = BuildWarPicture(header.game, current, has_previous ? &previous : nullptr,
                                       context.blocs ? &*context.blocs : nullptr);
  ShowPicture(document, std::move(picture), std::move(context));
}

void TablePages::ShowPicture(const LineList& document, WarPicture picture, GameContext context) {
  auto shown = std::make_unique<Shown>();
  shown->picture = std::move(picture);
  shown->context = std::move(context);
  shown->layout = LayOutWarPicture(shown->picture);
  // The pages point into the new table before the old one goes.
  graph_->ShowPicture(&shown->picture, &shown->layout);
  history_->ShowHistory(shown->context.history);
  news_->ShowNews(shown->context.news_lines);
  hover_->SetTable(document, &shown->picture, &shown->context);
  shown_ = std::move(shown);
}

bool TablePages::SaveAs(const std::string& path) const {
  const std::optional<WarOutput> output = WarOutputOf(path);
  if (shown_ == nullptr || !output) return false;
  WriteFileWhole(path, WarOutputBytes(*output, shown_->picture, ExportExtrasOf(shown_->context)));
  return true;
}

void TablePages::AskAndSave(const QString& filter, const QString& default_suffix) {
  if (shown_ == nullptr) return;
  QString chosen;
  if (save_hook_) {
    chosen = save_hook_(filter);
  } else {
    QFileDialog dialog(pages_->window(), QString::fromUtf8(u8"Сохранить"), QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(default_suffix);
    // The saved table's own name (a game name made safe for a file name), with the new suffix.
    std::string name = TableFileName(shown_->picture.game, shown_->picture.turn);
    name.replace(name.size() - 3, 3, default_suffix.toStdString());
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(name)));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = dialog.selectedFiles().first();
  }
  if (chosen.isEmpty()) return;
  try {
    if (!SaveAs(QFile::encodeName(chosen).toStdString()))
      QMessageBox::warning(pages_->window(), QString(),
                           QString::fromUtf8(u8"Такой файл здесь не пишется: ") + chosen);
  } catch (const FileError& error) {
    QMessageBox::critical(pages_->window(), QString(), QString::fromUtf8(error.what()));
  }
}

}  // namespace tumult
