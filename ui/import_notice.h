// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/import/import_summary.h"

#include <QString>
#include <QStringList>

namespace tumult {

// The bottom line's parts after an import, in Russian: each game with its turns and tables
// written and unchanged, the sources passed over counted, and a word when Esc stopped it; joined
// by "; " they read "Импортировано: Sirius, ходы 1-14, 14 таблиц (11 записано, 3 без
// изменений); пропущено 2". With no game imported they say that no report was found.
QStringList ImportNoticeLines(const ImportSummary& summary, bool cancelled);

// The sources passed over, a line each: the source name, then the reason.
QString PassedOverList(const ImportSummary& summary);

}  // namespace tumult
