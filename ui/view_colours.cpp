// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/view_colours.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tumult {

namespace {

// Measures how well colours read on each other and adjusts text until it does. Channel undoes the
// sRGB gamma, Luminance weighs the channels, and ContrastRatio compares two results. ReadableOn
// moves a colour by Mix until the contrast suffices, and SetPairedBase puts the outcome into a
// widget's palette.
double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Channel(rgb.redF()) + 0.7152 * Channel(rgb.greenF()) +
         0.0722 * Channel(rgb.blueF());
}

double LeastContrast(const QColor& colour, std::initializer_list<QColor> backgrounds) {
  // Starts at the highest possible ratio, so an empty list passes and ReadableOn returns the
  // colour unchanged.
  double least = 21;
  for (const QColor& background : backgrounds)
    least = std::min(least, ContrastRatio(colour, background));
  return least;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Lighter over darker makes the argument order irrelevant; white and black give 1.05 / 0.05 =
  // 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor& a, const QColor& b, double share) {
  const QColor x = a.toRgb(), y = b.toRgb();
  const auto mixed = [share](int p, int q) {
    return static_cast<int>(std::lround(p + (q - p) * share));
  };
  return QColor(mixed(x.red(), y.red()), mixed(x.green(), y.green()), mixed(x.blue(), y.blue()));
}

QColor ReadableOn(const QColor& colour, std::initializer_list<QColor> backgrounds) {
  if (LeastContrast(colour, backgrounds) >= kReadableContrast) return colour;
  // Towards the end of the scale that lies farther from the backgrounds' luminance.
  double mean = 0;
  for (const QColor& background : backgrounds) mean += Luminance(background);
  mean /= static_cast<double>(std::max<std::size_t>(1, backgrounds.size()));
  // Near luminance 0.18 black and white contrast about equally (4.6 each), so against a single
  // background the chosen end reaches 4.5.
  const QColor end = mean > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
  // Steps of 5% from the given colour; the first that passes keeps most of its hue.
  for (int step = 1; step <= 20; ++step) {
    const QColor moved = Mix(colour, end, step / 20.0);
    if (LeastContrast(moved, backgrounds) >= kReadableContrast) return moved;
  }
  // Reached when no one colour on the way suits all backgrounds, as with black and white together.
  return end;
}

bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Text).lightness() > palette.color(QPalette::Base).lightness();
}

void SetPairedBase(QWidget* widget, const QColor& background) {
  QPalette palette = widget->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, background);
    palette.setColor(group, QPalette::Text,
                     ReadableOn(palette.color(group, QPalette::Text), {background}));
  }
  // Disabled text keeps the theme's colour; only its base follows.
  palette.setColor(QPalette::Disabled, QPalette::Base, background);
  widget->setPalette(palette);
}

void SetDesignedBase(QWidget* widget, const QColor& designed) {
  if (!IsDarkPalette(widget->palette())) SetPairedBase(widget, designed);
}

}  // namespace tumult
