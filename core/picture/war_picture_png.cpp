// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/war_picture_png_module.h"

#include "core/picture/png_encoding.h"
#include "lib/worker_thread.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tumult {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The lines of a style in one path (see Draw).
constexpr std::size_t kLinesAStroke = 64;

void SetColour(cairo_t* cr, const std::string& hex) {
  const unsigned long rgb = hex.size() == 7 ? std::stoul(hex.substr(1), nullptr, 16) : 0;
  cairo_set_source_rgb(cr, static_cast<double>((rgb >> 16) & 0xFF) / 255,
                       static_cast<double>((rgb >> 8) & 0xFF) / 255,
                       static_cast<double>(rgb & 0xFF) / 255);
}

void Stroke(cairo_t* cr, const LineStyle& style) {
  SetColour(cr, style.colour);
  cairo_set_line_width(cr, style.width);
  const double dashes[] = {6, 4};
  cairo_set_dash(cr, dashes, style.dashed ? 2 : 0, 0);
  cairo_stroke(cr);
}

void AddHead(cairo_t* cr, const Head& head) {
  cairo_move_to(cr, head[0].x, head[0].y);
  cairo_line_to(cr, head[1].x, head[1].y);
  cairo_line_to(cr, head[2].x, head[2].y);
  cairo_close_path(cr);
}

// Text with its baseline through at, turned by angle degrees, aligned there as the SVG's
// text-anchor would align it.
void Text(cairo_t* cr, const std::string& text, Point at, double angle, TextAlign align) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  double x = 0;
  if (align == TextAlign::kMiddle) x = -extents.x_advance / 2;
  if (align == TextAlign::kEnd) x = -extents.x_advance;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle * std::numbers::pi / 180);
  cairo_move_to(cr, x, 0);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

// A race's segments: wedges of its disc, or arcs of its ring when it is hollow.
void Segments(cairo_t* cr, const NodeShape& node) {
  constexpr double kDegree = std::numbers::pi / 180;
  for (std::size_t k = 0; k < node.segments.size(); ++k) {
    const double from = SegmentAngle(node, k) * kDegree, to = SegmentAngle(node, k + 1) * kDegree;
    cairo_new_sub_path(cr);
    if (node.hollow) {
      cairo_arc(cr, node.centre.x, node.centre.y, node.radius, from, to);
      Stroke(cr, {node.segments[k], 2, false});
    } else {
      cairo_move_to(cr, node.centre.x, node.centre.y);
      cairo_arc(cr, node.centre.x, node.centre.y, node.radius, from, to);
      cairo_close_path(cr);
      SetColour(cr, node.segments[k]);
      cairo_fill(cr);
    }
  }
}

void Draw(cairo_t* cr, const WarLayout& layout) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // A style's lines are stroked kLinesAStroke at a time, then its heads filled at once. One path
  // of thousands of crossing lines made the scan converter sort their crossings on every row
  // (a 254-race war of all on all took 12 s), while a stroke a line composites each line's
  // whole box; a picture of at most that many lines a style is drawn as one path still.
  std::vector<const LineStyle*> styles;
  for (const EdgeShape& edge : layout.edges) {
    const auto same = [&edge](const LineStyle* style) {
      return style->colour == edge.style.colour && style->width == edge.style.width &&
             style->dashed == edge.style.dashed;
    };
    if (std::none_of(styles.begin(), styles.end(), same)) styles.push_back(&edge.style);
  }
  for (const LineStyle* style : styles) {
    const auto of_style = [style](const EdgeShape& edge) {
      return edge.style.colour == style->colour && edge.style.width == style->width &&
             edge.style.dashed == style->dashed;
    };
    std::size_t in_path = 0;
    for (const EdgeShape& edge : layout.edges) {
      if (!of_style(edge)) continue;
      cairo_move_to(cr, edge.from.x, edge.from.y);
      cairo_curve_to(cr, edge.control1.x, edge.control1.y, edge.control2.x, edge.control2.y,
                     edge.to.x, edge.to.y);
      if (++in_path == kLinesAStroke) {
        Stroke(cr, *style);
        in_path = 0;
      }
    }
    if (in_path > 0) Stroke(cr, *style);
    for (const EdgeShape& edge : layout.edges) {
      if (!of_style(edge)) continue;
      for (const Head& head : edge.heads) AddHead(cr, head);
    }
    SetColour(cr, style->colour);
    cairo_fill(cr);
  }
  cairo_select_font_face(cr, layout.font_family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  // Names turned to every angle defeat the glyph cache; without hinting each glyph is drawn
  // from its outline alone, without running the font's hinting program every time.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_font_size(cr, layout.font_size);
  for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
    const NodeShape& node = layout.nodes[i];
    cairo_new_sub_path(cr);
    cairo_arc(cr, node.centre.x, node.centre.y, node.radius, 0, 2 * std::numbers::pi);
    SetColour(cr, node.fill);
    cairo_fill_preserve(cr);
    Stroke(cr, {node.stroke, 1, false});
    Segments(cr, node);
    const LabelShape& label = layout.labels[i];
    SetColour(cr, "#000000");
    Text(cr, label.text, label.anchor, label.angle, label.align);
  }
  for (const LegendItem& item : layout.legend) {
    if (item.sample == LegendItem::Sample::kLine) {
      cairo_move_to(cr, item.at.x, item.at.y);
      cairo_line_to(cr, item.line_to.x, item.line_to.y);
      Stroke(cr, item.style);
      for (const Head& head : item.heads) AddHead(cr, head);
      SetColour(cr, item.style.colour);
      cairo_fill(cr);
    } else if (item.sample == LegendItem::Sample::kSwatch) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, item.at.x, item.at.y, item.swatch_radius, 0, 2 * std::numbers::pi);
      SetColour(cr, item.fill);
      if (item.stroke.empty()) {
        cairo_fill(cr);
      } else {
        cairo_fill_preserve(cr);
        Stroke(cr, {item.stroke, 1, false});
      }
    }
    SetColour(cr, "#000000");
    Text(cr, item.text, item.text_anchor, 0, TextAlign::kStart);
  }
  if (!layout.list_title.empty()) {
    Text(cr, layout.list_title, layout.list_title_anchor, 0, TextAlign::kStart);
  }
  cairo_set_font_size(cr, layout.title_size);
  Text(cr, layout.title, layout.title_anchor, 0, TextAlign::kStart);
}

void Check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("Unable to draw the picture: ") +
                             cairo_status_to_string(status));
  }
}

// The bands the picture is drawn in at once: one a core, each at least 64 rows high.
int BandsOf(int height) {
  const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  return std::clamp(height / 64, 1, cores);
}

// Rows top to top + rows of the picture drawn into the image at pixels (RGB24, stride bytes a
// row), as they are in the whole picture: a band is a surface of its own over those rows, its
// drawing moved up by top whole pixels.
void DrawBand(const WarLayout& layout, unsigned char* pixels, int width, int stride, int top,
              int rows) {
  const Surface surface(
      cairo_image_surface_create_for_data(pixels + std::ptrdiff_t{top} * stride, CAIRO_FORMAT_RGB24,
                                          width, rows, stride),
      cairo_surface_destroy);
  Check(cairo_surface_status(surface.get()));
  const Context cr(cairo_create(surface.get()), cairo_destroy);
  cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_GOOD);
  cairo_translate(cr.get(), 0, -top);
  Draw(cr.get(), layout);
  Check(cairo_status(cr.get()));
  cairo_surface_flush(surface.get());
}

}  // namespace

void DrawWarPicturePng(const WarLayout& layout, std::string& png) {
  const Surface surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(layout.width)),
                                 static_cast<int>(std::ceil(layout.height))),
      cairo_surface_destroy);
  Check(cairo_surface_status(surface.get()));
  cairo_surface_flush(surface.get());
  unsigned char* const pixels = cairo_image_surface_get_data(surface.get());
  const int width = cairo_image_surface_get_width(surface.get());
  const int height = cairo_image_surface_get_height(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  // The scan converter's time goes row by row, so bands of rows drawn at once on the cores take
  // a fraction of it: each band draws the whole picture, which Cairo cuts to its rows.
  const int bands = BandsOf(height);
  const auto band = [&](int i) {
    const int top = height * i / bands;
    DrawBand(layout, pixels, width, stride, top, height * (i + 1) / bands - top);
  };
  std::vector<WorkerThread> workers(static_cast<std::size_t>(bands - 1));
  for (int i = 1; i < bands; ++i) {
    if (!workers[i - 1].Start([&band, i] { band(i); })) band(i);
  }
  band(0);
  for (WorkerThread& worker : workers) worker.Join();
  cairo_surface_mark_dirty(surface.get());
  png = EncodePng(pixels, width, height, stride);
}

}  // namespace tumult
