// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into each window test: the application object gets the window's texts at its birth,
// as the program's main gives them, so the tests see the texts a player sees.

#include "ui/window_texts.h"

#include <QCoreApplication>

namespace {

void InstallTexts() { tumult::InstallWindowTexts(*QCoreApplication::instance()); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallTexts)
