// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace tumult {

// The bar of controls atop a page that shows a picture (the war graph, the strength chart).
struct PageBar {
  QVBoxLayout* column;  // the page's layout, the bar its first item; the page adds its body
  QWidget* bar;         // the parent of the bar's controls
  QHBoxLayout* row;     // the bar's layout, into which the page puts its controls
};

// Lays page out as a column without margins or spacing, with an empty bar on top.
PageBar AddPageBar(QWidget* page);

// Ends the bar's row with a caption that takes the room left; a long caption is cut, not let to
// widen the window past its designed size.
QLabel* AddBarCaption(const PageBar& bar);

// A tool button on parent named name that shows text, with hint as its tooltip and accessible
// name; disabled until the page has something for it to act on.
QToolButton* TextButton(QWidget* parent, const char* name, const QString& text,
                        const QString& hint);

}  // namespace tumult
