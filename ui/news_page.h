// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace tumult {

// The page "Новости": what changed in the current table's turn, one sentence a line; blocs are
// always told as inferred from the battles.
class NewsPage : public QWidget {
  Q_OBJECT

 public:
  explicit NewsPage(QWidget* parent = nullptr);

  // lines: the news (UTF-8), its heading first; empty: no known turn before this one.
  void ShowNews(const std::vector<std::string>& lines);
  // Shows no news, with a note saying that they are on their way.
  void ShowWaiting();
  // The note below the news.
  QString Note() const;
  // The sentences shown, heading included.
  QStringList Lines() const;

 private:
  QLabel* note_;
  QListWidget* list_;
};

}  // namespace tumult
