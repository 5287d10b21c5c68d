// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFileDialog;

namespace tumult {

// Lets the columns of the file list of dialog (Qt's own dialog, not the desktop's) show their
// whole contents at the dialog's own size: size, kind and date as wide as they need, the name
// the room they leave. Nothing when the dialog has no such list.
void FitFileColumns(QFileDialog* dialog);

}  // namespace tumult
