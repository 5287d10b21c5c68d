// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/war_export_markdown.h"
#include "core/messages.h"
#include "lib/fill_in.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace tumult {

namespace {

constexpr std::string_view kPartSeparator = "\n---\n\n";
// The most characters of a name in a table: wider, a table no longer reads as one.
constexpr std::size_t kTableNameWidth = 40;

std::size_t Characters(std::string_view utf8) {
  std::size_t characters = 0;
  for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters;
}

// utf8 cut to its first `characters` code points.
std::string FirstCharacters(std::string_view utf8, std::size_t characters) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < utf8.size(); ++at) {
    if ((static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80 && seen++ == characters) break;
  }
  return std::string(utf8.substr(0, at));
}

// text that Markdown shows as it is: every character that could start markup escaped.
std::string Escaped(std::string_view text) {
  constexpr std::string_view kMarkup = "\\`*_{}[]()<>#+-.!|~&";
  std::string escaped;
  for (const char c : text) {
    if (kMarkup.find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// A section: its heading line ("## Blocs: 2"), a paragraph under it, and its lines: list items,
// or the rows of a code block under code_head.
struct Section {
  std::string heading;
  std::string intro = {};
  std::vector<std::string> lines = {};
  bool code = false;
  std::string code_head = {};
};

// The fence of a code block holding rows: longer than any run of backquotes in them.
std::string Fence(const std::vector<std::string>& rows) {
  std::size_t longest = 0;
  for (const std::string& row : rows) {
    std::size_t run = 0;
    for (const char c : row) {
      run = c == '`' ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return std::string(std::max<std::size_t>(3, longest + 1), '`');
}

// section's heading (continued: marked so), intro (first chunk only) and lines [from, to).
std::string Chunk(const Section& section, std::size_t from, std::size_t to) {
  std::string text = section.heading + (from > 0 ? " (continued)" : "") + "\n\n";
  if (from == 0 && !section.intro.empty()) text += section.intro + "\n\n";
  if (from == to) return text;
  const std::vector<std::string> rows(section.lines.begin() + static_cast<std::ptrdiff_t>(from),
                                      section.lines.begin() + static_cast<std::ptrdiff_t>(to));
  if (section.code) {
    const std::string fence = Fence(rows);
    text += fence + "\n" + section.code_head + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return text + fence + "\n\n";
  }
  for (const std::string& row : rows) text += "- " + row + "\n";
  return text + "\n";
}

// The sections laid into parts: as many lines of a section as the part still holds.
std::vector<std::string> Parts(std::vector<Section> sections) {
  std::vector<std::string> parts(1);
  const auto fits = [&](const std::string& chunk) {
    return Characters(parts.back()) + Characters(chunk) <= kMarkdownPartLength;
  };
  for (Section& section : sections) {
    // A line that fills a part alone is cut short.
    const std::size_t room = kMarkdownPartLength - Characters(Chunk(section, 1, 1)) - 40;
    for (std::string& line : section.lines) {
      if (Characters(line) > room) line = FirstCharacters(line, room) + "...";
    }
    const std::size_t count = section.lines.size();
    for (std::size_t from = 0;;) {
      std::size_t to = count;
      while (to > from && !fits(Chunk(section, from, to))) --to;
      // The heading alone is placed only with no lines left to follow it.
      const bool placed = to > from || (from == count && fits(Chunk(section, from, to)));
      if (!placed && !parts.back().empty()) {
        parts.emplace_back();
        continue;
      }
      if (!placed) to = std::min(from + 1, count);  // an empty part takes one line whatever
      parts.back() += Chunk(section, from, to);
      from = to;
      if (from == count) break;
    }
  }
  return parts;
}

void AddWars(std::vector<Section>& sections, const std::string& heading,
             const std::vector<SummaryWar>& wars, std::size_t more) {
  Section section{"## " + FillIn(heading, {std::to_string(wars.size() + more)}), "", {}};
  for (const SummaryWar& war : wars) section.lines.push_back(Escaped(SummaryWarText(war)));
  if (more > 0) {
    section.lines.push_back(
        FillIn(TrN("and {1} more", "and {1} more", static_cast<unsigned long>(more)),
               {std::to_string(more)}));
  }
  sections.push_back(std::move(section));
}

}  // namespace

std::string WarExportMarkdown(const WarSummary& summary) {
  std::vector<Section> sections;
  sections.push_back({"# " + FillIn(Tr("War: {1}, turn {2}"),
                                    {Escaped(summary.game), std::to_string(summary.turn)}),
                      SummaryOpening(summary, Escaped(summary.game)),
                      {}});
  AddWars(sections, Tr("New wars: {1}"), summary.began, summary.more_began);
  if (summary.previous_turn) {
    AddWars(sections, Tr("Ended wars: {1}"), summary.ended, summary.more_ended);
  }
  if (summary.blocs_known) {
    Section blocs{"## " + FillIn(Tr("Blocs: {1}"), {std::to_string(summary.blocs.size())}),
                  Escaped(summary.blocs_heading),
                  {}};
    for (const SummaryBloc& bloc : summary.blocs) {
      std::string races;
      for (const std::string& race : bloc.races) races += (races.empty() ? "" : ", ") + race;
      blocs.lines.push_back(Escaped(races));
    }
    if (!summary.more_blocs.empty()) blocs.lines.push_back(Escaped(summary.more_blocs));
    sections.push_back(std::move(blocs));
  }
  Section fired_on{std::string("## ") + Tr("Most fired on"), "", {}};
  if (summary.most_fired_on.empty()) {
    fired_on.intro = Tr("nobody fires on another race");
  } else {
    // A table of two columns, the names padded to the longest.
    const std::string race_heading = Tr("Race"), count_heading = Tr("Fired on by");
    std::size_t width = Characters(race_heading);
    for (const FiredOnRace& race : summary.most_fired_on) {
      width = std::max(width, Characters(race.race));
    }
    width = std::min(width, kTableNameWidth);
    const auto padded = [width](std::string name) {
      if (Characters(name) > width) name = FirstCharacters(name, width - 3) + "...";
      return name + std::string(width - Characters(name) + 2, ' ');
    };
    fired_on.code = true;
    fired_on.code_head = padded(race_heading) + count_heading;
    for (const FiredOnRace& race : summary.most_fired_on) {
      fired_on.lines.push_back(padded(race.race) + std::to_string(race.shooters));
    }
  }
  sections.push_back(std::move(fired_on));

  std::string markdown;
  for (const std::string& part : Parts(std::move(sections))) {
    if (!markdown.empty()) markdown += kPartSeparator;
    // A part ends in one line feed, so that the separator stands apart from it.
    std::string_view text = part;
    while (text.size() > 1 && text.substr(text.size() - 2) == "\n\n") text.remove_suffix(1);
    markdown += text;
  }
  return markdown;
}

}  // namespace tumult
