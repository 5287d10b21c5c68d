// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/graph_legend_html.h"

#include "core/picture/markup_text.h"

namespace tumult {

// Builds the list in one string, an entry per legend item; an item that is neither line nor swatch
// gets its text alone.
std::string GraphLegendHtml(const WarLayout& layout) {
  std::string html = "<ul class=\"graph-legend\">\n";
  for (const LegendItem& item : layout.legend) {
    html += "<li>";
    if (item.sample == LegendItem::Sample::kLine) {
      // The picture's sample: a line of its width, with its heads (none, at its end, or at
      // both ends).
      const std::string& colour = item.style.colour;
      // The line stops 8 units short of both edges of the 44-wide box, leaving room for a head at
      // either end.
      html +=
          "<svg class=\"sample\" width=\"44\" height=\"12\" viewBox=\"0 0 44 12\">"
          "<line x1=\"8\" y1=\"6\" x2=\"36\" y2=\"6\" stroke=\"" +
          colour + "\" stroke-width=\"" + PixelText(item.style.width) + "\"" +
          (item.style.dashed ? " stroke-dasharray=\"4 3\"" : "") + "/>";
      // One head draws only this right-hand triangle, its tip at x = 44; exactly two add the
      // mirrored one, its tip at x = 0.
      if (!item.heads.empty()) html += "<path d=\"M36 1L44 6L36 11Z\" fill=\"" + colour + "\"/>";
      if (item.heads.size() == 2) html += "<path d=\"M8 1L0 6L8 11Z\" fill=\"" + colour + "\"/>";
      html += "</svg>";
    } else if (item.sample == LegendItem::Sample::kSwatch) {
      // The inset shadow draws the outline inside the swatch, so an outlined one takes no more
      // room than a plain one.
      html += "<span class=\"swatch\" style=\"background: " + item.fill +
              (item.stroke.empty() ? "" : "; box-shadow: inset 0 0 0 1.5px " + item.stroke) +
              "\"></span>";
    }
    html += EscapeMarkup(item.text) + "</li>\n";
  }
  return html + "</ul>\n";
}

}  // namespace tumult
