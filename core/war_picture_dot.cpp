/*
 * Writes a war picture as Graphviz text in one pass: the graph's label and layout, then the races
 * as nodes, then the lines as edges. An edge finds its ends by index in picture.races and repeats
 * the same quoted UTF-8 name, so it joins the node written earlier; two races of equal name would
 * share one node.
 */
#include "core/war_picture_dot.h"

#include "core/war_layout.h"
#include "lib/cp1251.h"

namespace {

// A DOT string in quotes: only the quote and the backslash need escaping.
std::string Quoted(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    // The backslash goes in front of the character it escapes: A"B comes out as "A\"B".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

std::string WarPictureDot(const WarPicture& picture) {
  std::string dot = "digraph war {\n";
  dot += "  graph [label=" +
         Quoted(Cp1251ToUtf8(picture.game) + ", turn " + std::to_string(picture.turn)) +
         ", labelloc=t, layout=circo];\n";
  dot += "  node [fontname=\"DejaVu Sans\", shape=ellipse];\n";
  for (const std::string& race : picture.races) dot += "  " + Quoted(Cp1251ToUtf8(race)) + ";\n";
  for (const WarLine& line : picture.lines) {
    const LineStyle style = WarLineStyle(line.state, picture.races.size());
    dot += "  " + Quoted(Cp1251ToUtf8(picture.races[line.shooter])) + " -> " +
           Quoted(Cp1251ToUtf8(picture.races[line.target])) + " [class=\"war " +
           WarStateName(line.state) + (line.mutual ? " mutual" : "") + "\", color=\"" +
           style.colour + "\"";
    if (line.mutual) dot += ", dir=both";
    if (style.dashed) dot += ", style=dashed";
    dot += "];\n";
  }
  dot += "}\n";
  return dot;
}
