// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/war_export_html.h"

#include <map>
#include <utility>

#include "core/export/graph_legend_html.h"
#include "core/export/strength_export_html.h"
#include "core/export/war_summary_html.h"
#include "core/game/blocs_output.h"
#include "core/game/mark_explanation_output.h"
#include "core/messages.h"
#include "core/picture/markup_text.h"
#include "core/picture/war_picture_svg.h"
#include "core/strength/strength_output.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// Builds the war page by appending to one string in the order the page shows: head and styles,
// title, counts, summary with links, then the sections. The races' names are converted from cp1251
// and escaped once, in the order of picture.races, and the builders pick them by the race indices
// that arrows and lines carry. Lookups of evidence and history need the raw cp1251 names instead.
// Parts whose extras are missing are left out, and the list of links is made under the same
// conditions.
constexpr char kStyle[] = R"(<style>
body { font-family: "DejaVu Sans", sans-serif; margin: 1.5em; color: #222; line-height: 1.4; }
h1 { font-size: 1.5em; } h2 { font-size: 1.2em; margin-top: 1.6em; }
.scroll { overflow-x: auto; max-width: 100%; }
table.wars { border-collapse: collapse; font-size: 12px; }
table.wars th, table.wars td { border: 1px solid #ccc; padding: 1px 3px; text-align: center; }
table.wars thead th { writing-mode: vertical-rl; transform: rotate(180deg); white-space: nowrap;
  vertical-align: bottom; }
table.wars tbody th { text-align: left; white-space: nowrap; }
td.mutual { font-weight: bold; text-decoration: underline; }
.graph svg, .chart svg { max-width: 100%; height: auto; }
table.strength { border-collapse: collapse; font-size: 13px; }
table.strength th, table.strength td { border: 1px solid #ccc; padding: 1px 6px; text-align: right; }
table.strength tbody th { text-align: left; white-space: nowrap; }
tr.dead { color: #888; }
.began { color: #a01010; } .ended { color: #666; }
ul.changes { columns: 18em; } li.changed { font-weight: bold; }
nav.sections { margin: 1em 0; font-size: 1.1em; }
.summary h3 { font-size: 1em; margin: 0.8em 0 0.2em; } .summary ul, .summary ol { margin: 0; }
.swatch { display: inline-block; width: 0.9em; height: 0.9em; border-radius: 50%;
  margin-right: 0.4em; vertical-align: -0.1em; }
ul.graph-legend { display: none; list-style: none; padding: 0; font-size: 14px; }
ul.graph-legend svg.sample { vertical-align: middle; margin-right: 0.4em; }
details { margin: 0.2em 0; } pre { white-space: pre-wrap; word-break: break-all; margin: 0.2em 0; }
/* On a phone the picture shrinks to the screen's width: its legend is the page's text there. */
@media (max-width: 600px) { body { margin: 0.5em; font-size: 15px; } table.wars { font-size: 10px; }
  .graph svg g.legend { display: none; } ul.graph-legend { display: block; } }
</style>
)";

// The colours of the states as the graph draws their lines, so the page has one legend: the
// cells in them, the lists' bullets too (their text keeps a colour that reads on white).
std::string StateStyle(std::size_t races) {
  const std::string began = WarLineStyle(WarState::kNew, races).colour;
  const std::string ongoing = WarLineStyle(WarState::kOngoing, races).colour;
  const std::string ended = WarLineStyle(WarState::kEnded, races).colour;
  // Table writes WarStateName's text as a cell's class, so td.new and td.ongoing take hold only if
  // they are spelt as that function spells the states. The began and ended classes are the ones
  // Changes gives its items.
  return "<style>\ntd.new { background: " + began +
         "; color: #ffffff; }\ntd.ongoing { background: " + ongoing +
         "; color: #ffffff; }\n.began li::marker, li.began::marker { color: " + began +
         "; }\n.ended li::marker, li.ended::marker { color: " + ended + "; }\n</style>\n";
}

// The news, the first kShownNews sentences shown, the others folded under one line.
void News(std::string& html, const std::vector<std::string>& news) {
  // news must not be empty: front() is read below and size() - 1 would wrap round. WarExportHtml
  // checks this before the call.
  constexpr std::size_t kShownNews = 20;
  // The first line says which turns the news compares; a sentence a change follows.
  html += std::string("<section id=\"news\">\n<h2>") + Tr("News") + "</h2>\n<p>" +
          EscapeMarkup(news.front()) + "</p>\n<ul class=\"news\">\n";
  const std::size_t sentences = news.size() - 1;
  for (std::size_t i = 1; i < news.size(); ++i) {
    // i counts from 1, as entry 0 is the opening line, so sentence 20 is the last one shown, and
    // at i == 21 the open list is closed and the folded one begun. With 25 sentences the summary
    // says 5 more; with 20, i never reaches 21 and there is no fold.
    if (i == kShownNews + 1) {
      const auto more = static_cast<unsigned long>(sentences - kShownNews);
      html += "</ul>\n<details class=\"more-news\"><summary>" +
              FillIn(TrN("and {1} more", "and {1} more", more), {std::to_string(more)}) +
              "</summary>\n<ul class=\"news\">\n";
    }
    html += "<li>" + EscapeMarkup(news[i]) + "</li>\n";
  }
  // The same condition as for opening the fold, so that </details> is written only where <details>
  // was.
  html += sentences > kShownNews ? "</ul>\n</details>\n</section>\n" : "</ul>\n</section>\n";
}

// Both names must come already escaped, as the result goes into the page, and into title
// attributes, as it is.
std::string Arrow(const std::string& shooter, const std::string& target, bool mutual) {
  return shooter + (mutual ? " \u2194 " : " \u2192 ") + target;
}

// The races' names, once converted and escaped.
std::vector<std::string> PageNames(const std::vector<std::string>& names) {
  std::vector<std::string> page;
  page.reserve(names.size());
  for (const std::string& name : names) page.push_back(EscapeMarkup(Cp1251ToUtf8(name)));
  return page;
}

// Lists the lines of the picture that are not ongoing, one item each; what has not ended counts as
// begun. names must be the list PageNames made from picture.races, since the lines' indices pick
// from it.
void Changes(std::string& html, const WarPicture& picture, const std::vector<std::string>& names) {
  html += std::string("<h2>") + Tr("Changes since the previous turn") + "</h2>\n";
  // Without a previous table there is no turn number to take from it, so the sentence names turn -
  // 1, and the list is left out altogether.
  if (!picture.previous_turn) {
    html += "<p>" +
            FillIn(Tr("No table of turn {1} beside this one: every war counts as new."),
                   {std::to_string(picture.turn - 1)}) +
            "</p>\n";
    return;
  }
  html += "<ul class=\"changes\">\n";
  bool any = false;
  for (const WarLine& line : picture.lines) {
    if (line.state == WarState::kOngoing) continue;
    any = true;
    const bool ended = line.state == WarState::kEnded;
    html += std::string("<li class=\"") + (ended ? "ended" : "began") + "\">" +
            FillIn(ended ? Tr("{1}: ended") : Tr("{1}: began"),
                   {Arrow(names[line.shooter], names[line.target], line.mutual)}) +
            "</li>\n";
  }
  // Reached with any still false when there are no lines or all of them are ongoing; the list then
  // gets one item that says so.
  if (!any) html += std::string("<li>") + Tr("nothing began or ended") + "</li>\n";
  html += "</ul>\n";
}

// Spreads the arrows over a flat n by n grid first, so that each cell is looked up directly
// instead of searching the arrows for each pair. The shooter gives the row and the target the
// column: with 5 races, shooter 2 and target 3 land at 2 * 5 + 3 = 13. A null entry is a pair
// without fire. Both indices must be below n, and the grid points into picture.arrows.
void Table(std::string& html, const WarPicture& picture, const std::vector<std::string>& names) {
  const std::size_t n = picture.races.size();
  std::vector<const WarArrow*> cells(n * n, nullptr);
  for (const WarArrow& arrow : picture.arrows) cells[arrow.shooter * n + arrow.target] = &arrow;
  html += std::string("<section id=\"table\">\n<h2>") + Tr("War table") + "</h2>\n<p>" +
          Tr("A \"W\" in a race's row: it fired on the column's race (red: new this turn, dark: "
             "going on; underlined: both fire on each other).") +
          "</p>\n<div class=\"scroll\"><table class=\"wars\">\n<thead><tr><th></th>";
  for (const std::string& name : names) html += "<th scope=\"col\">" + name + "</th>";
  html += "</tr></thead>\n<tbody>\n";
  for (std::size_t a = 0; a < n; ++a) {
    html += "<tr><th scope=\"row\">" + names[a] + "</th>";
    for (std::size_t c = 0; c < n; ++c) {
      const WarArrow* arrow = cells[a * n + c];
      if (arrow == nullptr) {
        html += "<td></td>";
        continue;
      }
      html += std::string("<td class=\"") + WarStateName(arrow->state) +
              (arrow->mutual ? " mutual" : "") + "\" title=\"" +
              Arrow(names[a], names[c], arrow->mutual) + "\">W</td>";
    }
    html += "</tr>\n";
  }
  html += "</tbody></table></div>\n</section>\n";
}

// Who is winning each war going on: both sides' figures when it began and now, worded as the
// news words it.
void Standings(std::string& html, const std::vector<WarStanding>& standings) {
  html += std::string("<h3>") + Tr("Who is winning") + "</h3>\n<p>" +
          Tr("Each war going on this turn (fire either way): both sides' figures before it began "
             "and now, the first side's before \"against\"; in bold: moved this turn.") +
          "</p>\n<ul class=\"standings\">\n";
  for (const WarStanding& standing : standings) {
    // A war without figures has nothing to compare, so it gets no item.
    if (standing.figures.empty()) continue;
    std::string shifts;
    for (const FigureShift& shift : standing.figures) {
      // The placeholders go figure, first side then and now, second side then and now; a
      // translation may reorder the words but the values must keep this order. Several figures of
      // one war are joined by "; ".
      shifts += (shifts.empty() ? "" : "; ") +
                FillIn(Tr("{1} {2} \u2192 {3} against {4} \u2192 {5}"),
                       {EscapeMarkup(Cp1251ToUtf8(shift.figure)),
                        FigureNumberText(shift.first_then), FigureNumberText(shift.first_now),
                        FigureNumberText(shift.second_then), FigureNumberText(shift.second_now)});
    }
    html += std::string("<li") + (standing.changed_this_turn ? " class=\"changed\"" : "") + ">" +
            FillIn(Tr("{1} \u2014 {2}, at war since turn {3}: {4}"),
                   {EscapeMarkup(Cp1251ToUtf8(standing.first)),
                    EscapeMarkup(Cp1251ToUtf8(standing.second)), std::to_string(standing.began),
                    shifts}) +
            "</li>\n";
  }
  html += "</ul>\n";
}

// Writes one folded block for each arrow, whether or not evidence is found. picture.races holds
// the raw names that the sources callback expects, while names holds the escaped ones for the
// page; mixing them up would break the lookup of a name with "&" in it.
void Evidence(std::string& html, const WarPicture& picture, const std::vector<std::string>& names,
              const WarExportExtras& extras) {
  html += std::string("<h2>") + Tr("Evidence") + "</h2>\n";
  for (const WarArrow& arrow : picture.arrows) {
    // Calling an empty std::function throws, so without a callback the arrow simply has no
    // sources.
    const std::vector<FireSource> sources =
        extras.sources ? extras.sources(picture.races[arrow.shooter], picture.races[arrow.target])
                       : std::vector<FireSource>();
    html += "<details><summary>" + names[arrow.shooter] + " \u2192 " + names[arrow.target] + " (" +
            WarStateLabel(arrow.state) + ")</summary>\n";
    // Worded as explain words it.
    if (sources.empty() && !extras.turn_logged) {
      // No report of the turn is in the log, so nothing can be said about the fire. This differs
      // from the case below, where reports exist but none gives a source for it.
      html += "<p>" + NotLoggedText() + "</p>\n";
    } else if (sources.empty()) {
      // The names are escaped already, so the finished sentence is not escaped again: that would
      // turn "&amp;" into "&amp;amp;".
      html += "<p>" + NoFireText(names[arrow.shooter], names[arrow.target]) + "</p>\n";
    }
    for (const FireSource& source : sources) {
      // Inside <pre> line breaks count, so the evidence lines need only "\n" between them and no
      // tags.
      html += "<p>" + EscapeMarkup(FireSourceText(source)) + "</p>\n<pre>";
      for (const EvidenceLine& line : source.evidence) {
        html += std::to_string(line.line) + ": " + EscapeMarkup(Cp1251ToUtf8(line.text)) + "\n";
      }
      html += "</pre>\n";
    }
    html += "</details>\n";
  }
}

// The span and the number of turns seen are given apart, since a period may have turns without a
// sighting. In the untranslated wording, from 12 to 15 with 3 turns seen gives "12-15 (3 seen)",
// followed by ", ongoing" if it still goes on; a period of the single turn 12 starts with "12"
// alone.
std::string PeriodText(const WarPeriod& period) {
  std::string span = std::to_string(period.from);
  if (period.to != period.from) span += "-" + std::to_string(period.to);
  const auto seen = static_cast<unsigned long>(period.turns);
  const std::string text =
      FillIn(TrN("{1} ({2} seen)", "{1} ({2} seen)", seen), {span, std::to_string(period.turns)});
  return period.ongoing ? FillIn(Tr("{1}, ongoing"), {text}) : text;
}

// Narrows the game's history to the pairs at war this turn and those whose war ended. The map only
// answers whether a pair belongs; the items follow the order of history.pairs. Names are matched
// exactly, taken from picture.columns rather than picture.races, and are escaped only when
// written.
void History(std::string& html, const WarPicture& picture, const GameHistory& history) {
  std::map<std::pair<std::string, std::string>, bool> pairs;  // the pairs shown, in table order
  for (const WarArrow& arrow : picture.arrows) {
    pairs[{picture.columns[arrow.shooter], picture.columns[arrow.target]}] = true;
  }
  // The ended pairs are not among the arrows, which are the marks of this turn's table, so they
  // are added from their own list.
  for (const auto& [shooter, target] : picture.ended) {
    pairs[{picture.columns[shooter], picture.columns[target]}] = true;
  }
  html += std::string("<section id=\"history\">\n<h2>") + Tr("History") +
          "</h2>\n<ul class=\"history\">\n";
  for (const PairHistory& pair : history.pairs) {
    if (!pairs.count({pair.shooter, pair.target})) continue;
    std::string periods;
    for (std::size_t i = 0; i < pair.periods.size(); ++i) {
      periods += (i > 0 ? ", " : "") + PeriodText(pair.periods[i]);
    }
    html += "<li>" +
            FillIn(Tr("{1} \u2192 {2}: turns {3}"),
                   {EscapeMarkup(Cp1251ToUtf8(pair.shooter)),
                    EscapeMarkup(Cp1251ToUtf8(pair.target)), periods}) +
            "</li>\n";
  }
  html += "</ul>\n</section>\n";
}

void Blocs(std::string& html, const BlocReading& reading) {
  html += std::string("<section id=\"blocs\">\n<h2>") + Tr("Blocs") + "</h2>\n<p>" +
          Tr("Inferred from the battles, not announced: races that fire on a common enemy and "
             "never on each other.") +
          "</p>\n<ul class=\"blocs\">\n";
  // The lines come as plain text, so they are escaped here, whole.
  for (const std::string& line : BlocReadingLines(reading)) {
    html += "<li>" + EscapeMarkup(line) + "</li>\n";
  }
  html += "</ul>\n</section>\n";
}

}  // namespace

std::string WarExportHtml(const WarPicture& picture, const WarLayout& layout,
                          const WarExportExtras& extras) {
  const std::vector<std::string> names = PageNames(picture.races);
  // Used in both <title> and <h1>; the game's name is escaped here, once for both.
  const std::string title =
      FillIn(Tr("War: {1}, turn {2}"),
             {EscapeMarkup(Cp1251ToUtf8(picture.game)), std::to_string(picture.turn)});
  std::string html;
  // An estimate that spares repeated growth while the table is written: an empty cell alone takes
  // the 9 bytes of "<td></td>". 100 races reserve 100 * 100 * 12 + 65536 = 185536 bytes; a longer
  // page still grows the string as usual.
  html.reserve(picture.races.size() * picture.races.size() * 12 + 65536);
  html += "<!DOCTYPE html>\n<html lang=\"" + MessageLanguage() +
          "\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
          title + "</title>\n" + kStyle + StateStyle(picture.races.size()) +
          "</head>\n<body>\n<h1>" + title + "</h1>\n";
  const auto races = static_cast<unsigned long>(picture.races.size());
  const auto marks = static_cast<unsigned long>(picture.arrows.size());
  const std::string race_count =
      FillIn(TrN("{1} race", "{1} races", races), {std::to_string(races)});
  const std::string mark_count =
      FillIn(TrN("{1} mark \"W\"", "{1} marks \"W\"", marks), {std::to_string(marks)});
  html += "<p>" +
          (picture.previous_turn
               ? FillIn(Tr("{1}, {2}, compared with turn {3}."),
                        {race_count, mark_count, std::to_string(*picture.previous_turn)})
               : FillIn(Tr("{1}, {2}."), {race_count, mark_count})) +
          "</p>\n";
  // Each id here must be that of a section written below, under the same condition, or its link
  // leads nowhere. A new section needs its entry here, in the page's order.
  std::vector<PageSection> sections;
  if (!extras.news.empty()) sections.push_back({"news", Tr("News")});
  if (extras.blocs != nullptr) sections.push_back({"blocs", Tr("Blocs")});
  sections.push_back({"graph", Tr("Graph")});
  if (extras.strength != nullptr) sections.push_back({"strength", Tr("Strength")});
  sections.push_back({"table", Tr("War table")});
  if (extras.history != nullptr) sections.push_back({"history", Tr("History")});
  html += WarSummaryHtml(SummariseWars(picture), sections);
  if (!extras.news.empty()) News(html, extras.news);
  if (extras.blocs != nullptr) Blocs(html, *extras.blocs);
  // The page carries the legend twice, in the picture and as text; the styles show the text and
  // hide the picture's own only on screens up to 600 pixels wide.
  html += std::string("<section id=\"graph\">\n<h2>") + Tr("Graph") +
          "</h2>\n<div class=\"graph scroll\">\n" + WarPictureSvg(picture, layout, false) +
          "</div>\n" + GraphLegendHtml(layout) + "</section>\n";
  if (extras.strength != nullptr) {
    // StrengthHtmlSection brings its own heading, so only the element with the id is put round it.
    html += "<section id=\"strength\">\n" + StrengthHtmlSection(*extras.strength) + "</section>\n";
  }
  Table(html, picture, names);
  if (extras.standings != nullptr && !extras.standings->empty()) Standings(html, *extras.standings);
  Changes(html, picture, names);
  Evidence(html, picture, names, extras);
  if (extras.history != nullptr) History(html, picture, *extras.history);
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace tumult
