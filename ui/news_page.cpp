// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/news_page.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace tumult {

// Shows a turn's news as a word-wrapped list with a note below it. The constructor builds both
// widgets before it calls ShowNews with no lines, so the page starts out with the note for no
// news. ShowNews and ShowWaiting both clear the list and set the note, which keeps the two in
// step.
NewsPage::NewsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("NewsPage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  list_ = new QListWidget(this);
  list_->setWordWrap(true);
  column->addWidget(list_, 1);
  note_ = new QLabel(this);
  note_->setContentsMargins(4, 2, 4, 2);
  note_->setWordWrap(true);
  column->addWidget(note_);
  ShowNews({});
}

void NewsPage::ShowNews(const std::vector<std::string>& lines) {
  list_->clear();
  for (const std::string& line : lines) list_->addItem(QString::fromStdString(line));
  note_->setText(lines.empty()
                     ? tr("Новостей нет: до этого хода не сохранено ни одной таблицы этой игры.")
                     : tr("Блоки выведены из боёв (кто по кому стреляет), это не договоры."));
  // Item 0 exists only when there are lines. Its own font is copied, so that only the weight
  // changes.
  if (!lines.empty()) {
    QFont heading = list_->item(0)->font();
    heading.setBold(true);
    list_->item(0)->setFont(heading);
  }
}

void NewsPage::ShowWaiting() {
  list_->clear();
  note_->setText(tr("Загрузка…"));
}

QString NewsPage::Note() const { return note_->text(); }

QStringList NewsPage::Lines() const {
  QStringList lines;
  for (int i = 0; i < list_->count(); ++i) lines << list_->item(i)->text();
  return lines;
}

}  // namespace tumult
