// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;

namespace tumult {

class TPanel;

// The About box: the program's name and version, four lines on what it does, and the author's
// address as a link that opens a new message in the user's mail program. Created hidden at
// start; the main window sets the version caption and shows it modally.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  // The caption of the Version label.
  void SetVersionCaption(const QString& caption);
  // The "mailto:" link with the build's address, subject tag and nickname.
  static QString MailLink();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The click on the address: hands the mail link to the desktop; a failure shows nothing.
  void Label2Click();

  TPanel* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Copyright;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QTextEdit* Memo1;
  QPushButton* OKButton;
};

}  // namespace tumult
