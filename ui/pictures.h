// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

namespace tumult {

// The program's own pictures, drawn in code so the build needs no image files or SVG module.
// Each icon carries sizes 16 to 64; Qt derives the greyed disabled state from the normal one.

// Process button: a report sheet with a green "go" arrow.
QIcon ProcessPicture();
// Comparison button: two sheets (last turn and this one) with a red change mark.
QIcon ComparePicture();
// About button: a blue "i" in a circle.
QIcon AboutPicture();
// The window icon and the About box's picture: a small war table with red "W" marks.
QIcon ProgramPicture();
QPixmap ProgramPixmap(int size);

}  // namespace tumult
