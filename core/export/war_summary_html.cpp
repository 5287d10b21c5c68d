// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/war_summary_html.h"

#include "core/messages.h"
#include "core/picture/markup_text.h"
#include "core/picture/war_layout.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// Writes the summary as an HTML section followed by a line of links, appending to one string from
// top to bottom. Names and other text taken from the summary are escaped on their way in, while
// translated messages, colours and section ids go in as they are. Wars writes one heading with its
// list and serves both the begun and the ended wars.
void Wars(std::string& html, const char* heading, const char* type,
          const std::vector<SummaryWar>& wars, std::size_t more) {
  // The heading counts the wars left out too: 10 listed and 3 more read as 13.
  html += "<h3>" + FillIn(heading, {std::to_string(wars.size() + more)}) + "</h3>\n<ul class=\"" +
          type + "\">\n";
  for (const SummaryWar& war : wars) html += "<li>" + EscapeMarkup(SummaryWarText(war)) + "</li>\n";
  if (more > 0) {
    html += "<li>" +
            FillIn(TrN("and {1} more", "and {1} more", static_cast<unsigned long>(more)),
                   {std::to_string(more)}) +
            "</li>\n";
  }
  html += "</ul>\n";
}

}  // namespace

std::string WarSummaryHtml(const WarSummary& summary, const std::vector<PageSection>& sections) {
  std::string html = std::string("<section id=\"summary\" class=\"summary\">\n<h2>") +
                     Tr("Summary") + "</h2>\n<p>";
  // The game is escaped before it goes in and the finished sentence is not escaped again, which
  // would turn "&amp;" into "&amp;amp;".
  html += SummaryOpening(summary, EscapeMarkup(summary.game)) + "</p>\n";
  Wars(html, Tr("New wars: {1}"), "began", summary.began, summary.more_began);
  // Without a previous turn there is nothing to tell ended wars by, so their heading is dropped;
  // the begun wars keep theirs even at 0.
  if (summary.previous_turn) {
    Wars(html, Tr("Ended wars: {1}"), "ended", summary.ended, summary.more_ended);
  }
  if (summary.blocs_known) {
    html += "<h3>" + FillIn(Tr("Blocs: {1}"), {std::to_string(summary.blocs.size())}) +
            "</h3>\n<p>" + EscapeMarkup(summary.blocs_heading) + "</p>\n<ul class=\"bloc-list\">\n";
    for (const SummaryBloc& bloc : summary.blocs) {
      // The bloc carries its index in the picture, and the colour is looked up by that number
      // rather than by its place in this list.
      html += std::string("<li><span class=\"swatch\" style=\"background: ") +
              BlocColour(bloc.bloc) + "\"></span>";
      for (std::size_t i = 0; i < bloc.races.size(); ++i) {
        html += (i > 0 ? ", " : "") + EscapeMarkup(bloc.races[i]);
      }
      html += "</li>\n";
    }
    if (!summary.more_blocs.empty()) html += "<li>" + EscapeMarkup(summary.more_blocs) + "</li>\n";
    html += "</ul>\n";
  }
  html += std::string("<h3>") + Tr("Most fired on") + "</h3>\n";
  if (summary.most_fired_on.empty()) {
    html += std::string("<p>") + Tr("nobody fires on another race") + "</p>\n";
  } else {
    html += "<ol class=\"fired-on\">\n";
    for (const FiredOnRace& race : summary.most_fired_on) {
      // The number of shooters chooses the plural form and also fills {2}: a race with 3 shooters
      // reads "Vega: by 3 races".
      html += "<li>" +
              FillIn(TrN("{1}: by {2} race", "{1}: by {2} races",
                         static_cast<unsigned long>(race.shooters)),
                     {EscapeMarkup(race.race), std::to_string(race.shooters)}) +
              "</li>\n";
    }
    html += "</ol>\n";
  }
  html += "</section>\n<nav class=\"sections\">";
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // The id is written unescaped, so it must be fit for an attribute and equal the id of its
    // element on the page.
    html += std::string(i > 0 ? " \u00b7 " : "") + "<a href=\"#" + sections[i].id + "\">" +
            EscapeMarkup(sections[i].heading) + "</a>";
  }
  return html + "</nav>\n";
}

}  // namespace tumult
