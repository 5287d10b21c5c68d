// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/synthetic_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "lib/cp1251.h"
#include "lib/str.h"

namespace tumult {

namespace {

// splitmix64 with our own range mapping, so a seed gives the same report with any standard
// library (the std distributions are not specified bit for bit).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  // The n-th value depends only on the seed and n, so adding, removing or reordering a draw shifts
  // the later values and with them the rest of the report.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 <= result < n.
  std::uint32_t Below(std::uint32_t n) {
    // Scales the upper 32 bits by n in 64-bit arithmetic and keeps the whole part: 0x80000000 with
    // n = 10 gives 5. For n = 0 the result is 0, so a list to index must not be empty.
    return static_cast<std::uint32_t>(((Next() >> 32) * n) >> 32);
  }
  // The top 53 bits fit a double exactly and give a value from 0 to just under 1, so p = 0 never
  // succeeds and p = 1 always does; a draw is used up either way.
  bool Chance(double p) { return static_cast<double>(Next() >> 11) * 0x1.0p-53 < p; }
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[Below(N)];
  }

 private:
  std::uint64_t state_;
};

constexpr std::array<std::string_view, 24> kLatinSyllables = {
    "ka",  "zor", "vel", "ra", "dun", "mi",  "tor", "lex", "ba", "qua", "nor", "syl",
    "gen", "tha", "pri", "xo", "wen", "dra", "lu",  "mor", "ix", "ae",  "vo",  "kin"};
// UTF-8 here, converted to cp1251 once.
constexpr std::array<std::string_view, 22> kCyrillicSyllables = {
    "ка",  "зор", "вел", "ра",  "дун", "ми",  "тор", "лекс", "ба",  "ну", "рог",
    "сил", "ген", "жа",  "при", "хо",  "вен", "дра", "лю",   "мор", "щи", "ёж"};

bool IsLowerLatin(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpperLatin(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerCyrillic(char c) {
  // char may be signed, which would make the Cyrillic bytes negative, so the code is compared as
  // unsigned. In cp1251 the small ё sits at 0xB8, outside the run from 0xE0.
  const auto code = static_cast<unsigned char>(c);
  return code >= 0xE0 || code == 0xB8;
}
bool IsUpperCyrillic(char c) {
  const auto code = static_cast<unsigned char>(c);
  return (code >= 0xC0 && code <= 0xDF) || code == 0xA8;
}

char LowCased(char c) {
  if (IsUpperLatin(c)) return static_cast<char>(c + ('a' - 'A'));
  // Ё goes before the general shift, because adding 0x20 to 0xA8 would give 0xC8, the letter И,
  // instead of 0xB8.
  if (static_cast<unsigned char>(c) == 0xA8) return static_cast<char>(0xB8);
  if (IsUpperCyrillic(c)) return static_cast<char>(c + 0x20);
  return c;
}

char SwapCased(char c) { return IsLowerLatin(c) || IsLowerCyrillic(c) ? UpCased(c) : LowCased(c); }

std::string UpperKey(std::string_view name) {
  std::string key(name);
  UpCaseText(key);
  return key;
}

// The text a report writes for a name: mostly the roster's own, now and then in capitals, small
// letters or swapped case, which the name lookup must see through.
std::string_view Spelled(std::string_view name, Rng& rng, std::string& scratch) {
  // Nine times in ten the view is of name itself; otherwise it points into scratch and holds only
  // until scratch changes, so the caller must copy it out before the next call with the same
  // buffer.
  if (!rng.Chance(0.1)) return name;
  scratch.assign(name);
  switch (rng.Below(3)) {
    case 0:
      UpCaseText(scratch);
      break;
    case 1:
      for (char& c : scratch) c = LowCased(c);
      break;
    default:
      for (char& c : scratch) c = SwapCased(c);
      break;
  }
  return scratch;
}

class Writer {
 public:
  explicit Writer(std::size_t reserve) { text_.reserve(reserve); }
  Writer& operator<<(std::string_view part) {
    text_.append(part);
    return *this;
  }
  Writer& operator<<(std::uint32_t value) { return Number(value); }
  // value in decimal, right-aligned in width characters filled with fill.
  Writer& Number(std::uint32_t value, int width = 0, char fill = ' ') {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<int>(end - digits);
    // width is a minimum and longer numbers are written whole: 42 in width 4 filled with '0' gives
    // "0042", while 12345 stays as it is.
    for (int i = length; i < width; ++i) text_.push_back(fill);
    text_.append(digits, end);
    return *this;
  }
  // name followed by spaces up to width (at least one space).
  Writer& Column(std::string_view name, std::size_t width) {
    text_.append(name);
    // A name that fills the column still gets one space, or it would run into the next figure: 5
    // characters in width 14 get 9 spaces, 15 get one.
    text_.append(name.size() < width ? width - name.size() : 1, ' ');
    return *this;
  }
  void EndLine() { text_.append("\r\n"); }
  std::size_t Size() const { return text_.size(); }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

struct Pair {
  std::uint32_t attacker;
  std::uint32_t target;
};

// Builds one report in a single pass: the constructor draws the names and the fighting pairs, then
// Build appends the sections to out_. The draws for the lines come from rng_, so the order of
// calls is part of the result. One object serves for one Build, which moves the text away.
class ReportBuilder {
 public:
  // The shape is kept by reference and must outlive the builder. The 4096 bytes above the target
  // size leave room for the line that crosses it, so the buffer need not grow for that.
  explicit ReportBuilder(const ReportShape& shape)
      : shape_(shape),
        rng_(shape.seed),
        names_(SyntheticRaceNames(shape.races, shape.names_seed)),
        out_(static_cast<std::size_t>(shape.size_mb * 1048576.0) + 4096) {
    if (names_.empty()) return;
    for (std::uint32_t i = 0; i < std::min<std::uint32_t>(8, Races()); ++i) {
      const auto a = rng_.Below(Races());
      auto b = rng_.Below(Races());
      // A race drawn against itself is moved to the next one, wrapping at the end: with 5 races, 4
      // against 4 becomes 4 against 0. A single race can only be paired with itself.
      if (b == a && Races() > 1) b = (b + 1) % Races();
      wars_.push_back({a, b});
    }
    // One race in about four fights a skirmish or two; now and then against itself.
    for (std::uint32_t i = 0; i < Races() / 4 + 1; ++i)
      skirmishes_.push_back({rng_.Below(Races()), rng_.Below(Races())});
  }

  std::string Build() {
    Header();
    Fleet(20);
    Roster();
    // The limit covers the header and roster too and is checked before a line is added, so the
    // report ends with a whole line at or past it.
    const auto limit = static_cast<std::size_t>(shape_.size_mb * 1048576.0);
    out_ << "           Battles";
    out_.EndLine();
    out_.EndLine();
    // These lines are written whatever the limit: 120 races give 120 * 119 = 14280 of them. They
    // count towards the size, so a small report may hold nothing after them.
    if (shape_.all_at_war) {
      for (std::uint32_t a = 0; a < Races(); ++a) {
        for (std::uint32_t b = 0; b < Races(); ++b) {
          if (a != b) BattleLine({a, b}, true);
        }
      }
    }
    while (out_.Size() < limit) BodyLine();
    return out_.Take();
  }

 private:
  std::uint32_t Races() const { return static_cast<std::uint32_t>(names_.size()); }
  std::string_view Name(std::uint32_t index) const { return names_[index]; }
  std::string_view AnyName() { return names_.empty() ? "Nobody" : Name(rng_.Below(Races())); }

  void Header() {
    out_.EndLine();
    out_ << AnyName() << " Report for Astrum PLUS " << shape_.game << " Turn ";
    out_.Number(static_cast<std::uint32_t>(shape_.turn)) << " Sat Jul 21 15:22:39 2001";
    out_.EndLine();
    out_ << "\tAstrum PLUS version 2.5-b";
    out_.EndLine();
    out_ << "Size: 200   Planets: ";
    out_.Number(static_cast<std::uint32_t>(shape_.races) * 12 + 5) << "   Players: ";
    out_.Number(static_cast<std::uint32_t>(shape_.races));
    out_.EndLine();
    out_.EndLine();
  }

  void Fleet(int lines) {
    out_ << "          Your Fleet";
    out_.EndLine();
    out_ << " ";
    out_.EndLine();
    for (int i = 0; i < lines; ++i) FleetLine();
    out_ << " ";
    out_.EndLine();
  }

  void Roster() {
    // Indices are shuffled rather than names_, since wars_ and skirmishes_ refer to the names by
    // index.
    std::vector<std::uint32_t> order(names_.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    // The roster stands in no particular order: the program sorts it itself.
    for (std::size_t i = order.size(); i > 1; --i)
      std::swap(order[i - 1], order[rng_.Below(static_cast<std::uint32_t>(i))]);
    out_ << "           Status of Players";
    out_.EndLine();
    out_ << "   ";
    out_.EndLine();
    out_ << " Name          Tech   Planets   Population";
    out_.EndLine();
    for (const auto index : order) {
      out_ << " ";
      out_.Column(Name(index), 14).Number(1 + rng_.Below(4)) << ".";
      out_.Number(10 + rng_.Below(90)) << "   ";
      out_.Number(1 + rng_.Below(40), 7) << "   ";
      out_.Number(1000 + rng_.Below(900000), 10);
      out_.EndLine();
    }
    out_.EndLine();
  }

  // Mostly one of the warring pairs, either way round; now and then a skirmish. The table stays
  // sparse, as a real one is.
  Pair Combatants() {
    if (rng_.Chance(0.9)) {
      const Pair war = wars_[rng_.Below(static_cast<std::uint32_t>(wars_.size()))];
      return rng_.Chance(0.5) ? war : Pair{war.target, war.attacker};
    }
    return skirmishes_[rng_.Below(static_cast<std::uint32_t>(skirmishes_.size()))];
  }

  void BodyLine() {
    if (names_.empty()) return FillerLine();
    // One roll is split into adjoining ranges: with shares 0.25 and 0.05, below 0.25 is a battle,
    // from there up to 0.30 a bombing and the rest filler. The shares are therefore of lines, not
    // of bytes.
    const double roll = static_cast<double>(rng_.Next() >> 11) * 0x1.0p-53;
    if (roll < shape_.battle_share) return BattleLine();
    if (roll < shape_.battle_share + shape_.bombing_share) return BombingLine();
    FillerLine();
  }

  // Word 1 the attacker, word 5 the target; the line holds FIRES, ON and ":".
  void BattleLine() { BattleLine(Combatants(), false); }

  // A battle of pair; named is true when the attacker is always named.
  void BattleLine(Pair pair, bool named) {
    static constexpr std::array<std::string_view, 4> kTargets = {"ship", "base", "cruiser",
                                                                 "transport"};
    static constexpr std::array<std::string_view, 3> kVerbs = {"fires on", "FIRES ON", "Fires on"};
    if (rng_.Chance(0.3)) out_ << "   ";
    // With named set the chance is not even drawn, so each line of the all_at_war table has its
    // race in front.
    if (!named && rng_.Chance(0.05)) {
      // A ship without a race in front: no battle for the matrix.
      out_ << "#";
      out_.Number(rng_.Below(100000));
    } else {
      out_ << Spelled(Name(pair.attacker), rng_, scratch_);
    }
    // The verb makes up words 2 and 3 and the target kind word 4, so entries of both lists must
    // keep their word count for the target's name to stay word 5.
    out_ << " " << rng_.Pick(kVerbs) << " " << rng_.Pick(kTargets) << " ";
    out_ << Spelled(Name(pair.target), rng_, scratch_) << " : ";
    out_.Number(1 + rng_.Below(60)) << " hits";
    if (rng_.Chance(0.3)) out_ << ", shields down to " << Percent() << "%";
    if (rng_.Chance(0.1)) out_ << ", target destroyed";
    out_.EndLine();
  }

  // Word 1 the bomber, word 2 the bombed race; the line holds DAMAGED or WIPED in some case.
  void BombingLine() {
    const Pair pair = Combatants();
    // Both names share scratch_. This works because << evaluates its left side first (since
    // C++17), so the attacker is already in out_ when the second Spelled overwrites the buffer.
    out_ << Spelled(Name(pair.attacker), rng_, scratch_) << " "
         << Spelled(Name(pair.target), rng_, scratch_) << " planet P";
    out_.Number(rng_.Below(10000), 4, '0');
    switch (rng_.Below(3)) {
      case 0:
        out_ << " DAMAGED : industry -";
        out_.Number(1 + rng_.Below(500)) << ", population -" << Percent() << "%";
        break;
      case 1:
        out_ << " WIPED : all defences lost";
        break;
      default:
        out_ << " bombed, damaged ";
        out_.Number(Percent()) << "% of its industry";
        break;
    }
    out_.EndLine();
  }

  std::uint32_t Percent() { return rng_.Below(101); }

  void FleetLine() {
    static constexpr std::array<std::string_view, 6> kClasses = {
        "Cruiser", "Destroyer", "Transport", "Scout", "Battleship", "Drone"};
    out_ << "  ";
    out_.Number(rng_.Below(100000), 6) << "  ";
    out_.Column(rng_.Pick(kClasses), 12).Number(rng_.Below(100), 3) << ".";
    out_.Number(rng_.Below(10)) << "  ";
    out_.Number(rng_.Below(50), 3) << "  on orbit : P";
    out_.Number(rng_.Below(10000), 4, '0');
    out_.EndLine();
  }

  // The lines between the battles: listings and messages. Some hold "on" and ":" (a decoy for
  // the keyword tests), some "fires" and race names without the ":" a battle needs.
  void FillerLine() {
    switch (rng_.Below(10)) {
      case 0:
      case 1:
      case 2:
        return FleetLine();
      case 3:
      case 4:
      case 5:
        out_ << "  P";
        out_.Number(rng_.Below(10000), 4, '0') << "  ";
        out_.Column(AnyName(), 14).Number(rng_.Below(1000), 5);
        out_.Number(rng_.Below(1000), 6) << "   ";
        out_.Number(rng_.Below(5)) << ".";
        out_.Number(rng_.Below(100)) << "   Drive Shields Weapons";
        break;
      case 6:
        out_ << "Message from " << AnyName() << " : the conditions of our treaty stand";
        break;
      case 7:
        out_ << AnyName() << " fires missiles at the station of " << AnyName() << " in vain";
        break;
      case 8:
        out_ << "  Production on P";
        out_.Number(rng_.Below(10000), 4, '0') << " continues: ";
        out_.Number(rng_.Below(1000)) << " units, ";
        out_.Number(rng_.Below(100)) << " in stock";
        break;
      default:
        if (rng_.Chance(0.5)) out_ << "   ";
        break;
    }
    out_.EndLine();
  }

  const ReportShape& shape_;
  Rng rng_;
  std::vector<std::string> names_;
  std::vector<Pair> wars_;
  std::vector<Pair> skirmishes_;
  Writer out_;
  std::string scratch_;
};

}  // namespace

// Draws candidates until count distinct names are found, so for one names_seed a shorter list is
// the beginning of a longer one. A count of zero or less gives an empty list.
std::vector<std::string> SyntheticRaceNames(int count, std::uint64_t names_seed) {
  static const auto cyrillic = [] {
    std::array<std::string, kCyrillicSyllables.size()> syllables;
    for (std::size_t i = 0; i < syllables.size(); ++i)
      syllables[i] = Utf8ToCp1251(kCyrillicSyllables[i]);
    return syllables;
  }();
  // The constant keeps the name draws apart from the line draws when both seeds are equal, as they
  // are by default.
  Rng rng(names_seed ^ 0x5EEDull);
  std::vector<std::string> names;
  std::unordered_set<std::string> keys;
  while (static_cast<int>(names.size()) < count) {
    const bool in_cyrillic = rng.Chance(0.4);
    std::string name;
    const auto parts = 2 + rng.Below(2);
    for (std::uint32_t i = 0; i < parts; ++i) {
      if (in_cyrillic) {
        name += rng.Pick(cyrillic);
      } else {
        name += rng.Pick(kLatinSyllables);
      }
    }
    // Rosters beyond what the syllables can spell get a number.
    if (keys.size() > 2000 || rng.Chance(0.05)) {
      char digits[16];
      const auto end = std::to_chars(digits, digits + sizeof digits, rng.Below(1000)).ptr;
      name.append(digits, end);
    }
    name[0] = UpCased(name[0]);
    // The key in capitals decides, so names that differ only in case count as duplicates; a
    // rejected candidate is dropped and the loop draws another.
    if (keys.insert(UpperKey(name)).second) names.push_back(std::move(name));
  }
  return names;
}

std::string MakeSyntheticReport(const ReportShape& shape) { return ReportBuilder(shape).Build(); }

}  // namespace tumult
