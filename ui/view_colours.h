// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>

class QWidget;

namespace tumult {

// The colours the window sets, taken from the palette or paired with their own background, so
// that text stays readable under a light or a dark desktop theme.

// The contrast of two colours as the web's accessibility rules measure it: 1 (none) to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// The least contrast of text on its background that the window allows.
constexpr double kReadableContrast = 4.5;
// a and b mixed: share 0 gives a, 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double share);
// colour, or the nearest colour towards black or white that reads on every one of backgrounds
// with kReadableContrast.
QColor ReadableOn(const QColor& colour, std::initializer_list<QColor> backgrounds);
// True when palette's text is lighter than its base: a dark theme.
bool IsDarkPalette(const QPalette& palette);
// Gives widget the base colour background with its text made readable on it, whatever the theme.
void SetPairedBase(QWidget* widget, const QColor& background);
// Gives widget the design's base colour with dark text under a light theme; under a dark theme
// it keeps the theme's base and text, since the design's light base would glare and its
// text colour would be the theme's.
void SetDesignedBase(QWidget* widget, const QColor& designed);

}  // namespace tumult
