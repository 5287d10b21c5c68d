#include "core/picture/war_picture_png_module.h"

#include "core/picture/png_encoding.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace tumult {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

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

void Draw(cairo_t* cr, const WarLayout& layout) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // One path a style, stroked once: a stroke per line would composite each line's whole
  // bounding box, which for 254 races took most of the time.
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
    for (const EdgeShape& edge : layout.edges) {
      if (!of_style(edge)) continue;
      cairo_move_to(cr, edge.from.x, edge.from.y);
      cairo_curve_to(cr, edge.control1.x, edge.control1.y, edge.control2.x, edge.control2.y,
                     edge.to.x, edge.to.y);
    }
    Stroke(cr, *style);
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
      cairo_fill(cr);
    }
    SetColour(cr, "#000000");
    Text(cr, item.text, item.text_anchor, 0, TextAlign::kStart);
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

}  // namespace

void DrawWarPicturePng(const WarLayout& layout, std::string& png) {
  const Surface surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(layout.width)),
                                 static_cast<int>(std::ceil(layout.height))),
      cairo_surface_destroy);
  Check(cairo_surface_status(surface.get()));
  const Context cr(cairo_create(surface.get()), cairo_destroy);
  cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_GOOD);
  Draw(cr.get(), layout);
  Check(cairo_status(cr.get()));
  cairo_surface_flush(surface.get());
  png = EncodePng(
      cairo_image_surface_get_data(surface.get()), cairo_image_surface_get_width(surface.get()),
      cairo_image_surface_get_height(surface.get()), cairo_image_surface_get_stride(surface.get()));
}

}  // namespace tumult
