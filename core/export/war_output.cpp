// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/war_output.h"

#include <cctype>

#include "core/export/war_export_csv.h"
#include "core/export/war_export_html.h"
#include "core/export/war_export_json.h"
#include "core/export/war_export_markdown.h"
#include "core/picture/war_layout.h"
#include "core/picture/war_picture_dot.h"
#include "core/picture/war_picture_png.h"
#include "core/picture/war_picture_svg.h"

namespace tumult {

// Picks an output format from a file name and turns an already built picture into the bytes of
// that format. The extension gives an enum value, and WarOutputBytes calls the one writer that
// value selects; no file is opened or written here. WeighByLog changes the picture in place, so it
// has to run before WarOutputBytes, which only reads it. SVG, PNG and HTML each get a layout
// computed for the call, while Markdown goes through a summary.
std::optional<WarOutput> WarOutputOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // The last dot counts only after the last slash: "out.d/war" has its dot at 3 and its slash at
  // 5, so it names no output.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return std::nullopt;
  }
  std::string extension(path.substr(dot + 1));
  // Bytes above 127 are negative where char is signed, and tolower is undefined for those, hence
  // the cast to unsigned char.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "svg") return WarOutput::kSvg;
  if (extension == "png") return WarOutput::kPng;
  if (extension == "dot") return WarOutput::kDot;
  if (extension == "csv") return WarOutput::kCsv;
  if (extension == "json") return WarOutput::kJson;
  if (extension == "html") return WarOutput::kHtml;
  if (extension == "md") return WarOutput::kMarkdown;
  return std::nullopt;
}

void WeighByLog(WarPicture& picture, const GameFireLines& fire) {
  const std::int32_t turn = picture.turn;
  WeighWarLines(picture, [&fire, turn](const std::string& shooter, const std::string& target) {
    return fire.Intensity(turn, shooter, target);
  });
}

bool IsDrawing(WarOutput output) {
  return output == WarOutput::kSvg || output == WarOutput::kPng || output == WarOutput::kDot;
}

std::string WarOutputBytes(WarOutput output, const WarPicture& picture,
                           const WarExportExtras& extras) {
  switch (output) {
    case WarOutput::kSvg:
      return WarPictureSvg(picture, LayOutWarPicture(picture));
    case WarOutput::kPng:
      return WarPicturePng(LayOutWarPicture(picture));
    case WarOutput::kDot:
      return WarPictureDot(picture);
    case WarOutput::kCsv:
      return WarExportCsv(picture);
    case WarOutput::kJson:
      return WarExportJson(picture, extras);
    case WarOutput::kHtml:
      return WarExportHtml(picture, LayOutWarPicture(picture), extras);
    case WarOutput::kMarkdown:
      return WarExportMarkdown(SummariseWars(picture));
  }
  // Every enumerator returns above, so only a value outside the enum gets here.
  return {};
}

}  // namespace tumult
