// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/war_picture_dot.h"

#include <string>
#include <vector>

#include "core/picture/markup_text.h"
#include "core/picture/war_layout.h"
#include "lib/cp1251.h"

namespace tumult {

namespace {

// A DOT string in quotes: only the quote and the backslash need escaping.
std::string Quoted(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

std::string WarPictureDot(const WarPicture& picture) {
  std::string dot = "digraph war {\n";
  std::string label = Quoted(Cp1251ToUtf8(picture.game) + ", turn " + std::to_string(picture.turn));
  if (!picture.blocs.empty()) {  // a second line, by DOT's own escape, and a third for the rest
    label.pop_back();
    label += "\\n" + Quoted(BlocsHeading(picture)).substr(1);
    if (const std::string more = MoreBlocsText(picture); !more.empty()) {
      label.pop_back();
      label += "\\n" + Quoted(more).substr(1);
    }
  }
  dot += "  graph [label=" + label + ", labelloc=t, layout=circo];\n";
  dot += "  node [fontname=\"DejaVu Sans\", shape=ellipse];\n";
  // A race of inferred blocs is filled with its first bloc's colour, as the drawings show it,
  // and its class names every bloc (from 1, as their legend counts them).
  // A race of several is wedged in all their colours.
  std::vector<std::string> blocs(picture.races.size()), colours(picture.races.size());
  std::vector<int> count(picture.races.size(), 0);
  for (std::size_t b = 0; b < picture.blocs.size(); ++b) {
    for (const int race : picture.blocs[b]) {
      blocs[race] += " bloc" + std::to_string(b + 1);
      colours[race] += (colours[race].empty() ? "" : ":") + std::string(BlocColour(b));
      ++count[race];
    }
  }
  for (std::size_t i = 0; i < picture.races.size(); ++i) {
    dot += "  " + Quoted(Cp1251ToUtf8(picture.races[i]));
    if (count[i] > 0) {
      dot += std::string(" [class=\"race") + blocs[i] +
             "\", style=" + (count[i] > 1 ? "wedged" : "filled") + ", fillcolor=\"" + colours[i] +
             "\"]";
    }
    dot += ";\n";
  }
  for (const WarLine& line : picture.lines) {
    const LineStyle style = WarLineStyle(line.state, picture.races.size(), line.intensity);
    dot += "  " + Quoted(Cp1251ToUtf8(picture.races[line.shooter])) + " -> " +
           Quoted(Cp1251ToUtf8(picture.races[line.target])) + " [class=\"war " +
           WarStateName(line.state) + (line.mutual ? " mutual" : "") + "\", color=\"" +
           style.colour + "\"";
    if (line.mutual) dot += ", dir=both";
    if (style.dashed) dot += ", style=dashed";
    if (line.intensity) dot += ", penwidth=" + PixelText(style.width);
    dot += "];\n";
  }
  dot += "}\n";
  return dot;
}

}  // namespace tumult
