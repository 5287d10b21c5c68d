// SPDX-License-Identifier: GPL-3.0-or-later

// make_report: writes one synthetic turn report for the benchmarks.
//   make_report [--size-mb F] [--races N] [--battles F] [--bombings F] [--seed N]
//               [--names-seed N] [--game NAME] [--turn N] [--all-at-war] OUT
// Exit status: 0 written, 2 usage error, 3 the file could not be written.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "bench/synthetic_report.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "lib/files.h"

using namespace tumult;

namespace {

// Turns the command line into a ReportShape, has MakeSyntheticReport build the whole report in
// memory and writes it to OUT in one call. Each option's value is parsed and checked as it is
// read. Checks that need the finished set, such as the presence of OUT and the sum of the two
// shares, wait until the loop ends, so nothing is generated for a bad command line.
constexpr std::string_view kUsage =
    "usage: make_report [--size-mb F] [--races N] [--battles F] [--bombings F] [--seed N]\n"
    "                   [--names-seed N] [--game NAME] [--turn N] [--all-at-war] OUT\n"
    "  --size-mb   size of the report in MiB (default 100)\n"
    "  --races     roster length (default 120; above 254 for stress)\n"
    "  --battles   share of battle lines after the roster (default 0.25)\n"
    "  --bombings  share of bombing lines (default 0.05)\n"
    "  --seed      seed of the lines (default 1)\n"
    "  --names-seed  seed of the race names; equal for reports to be merged (default 1)\n"
    "  --game      game name, UTF-8 (default Orion); --turn  turn number (default 17)\n"
    "  --all-at-war  every race fires on every other first (a war table all \"W\")\n";

int Usage(std::string_view problem) {
  // The problem is printed with its length, since a string_view need not end in a null; kUsage can
  // go to fputs by data() because it views a string literal.
  if (!problem.empty())
    std::fprintf(stderr, "make_report: %.*s\n", int(problem.size()), problem.data());
  std::fputs(kUsage.data(), stderr);
  return 2;
}

template <typename T>
bool Parse(std::string_view text, T& value) {
  // from_chars stops at the first character it cannot use, so the end is compared too: "12x" reads
  // as 12 but is refused, as is an empty value.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  ReportShape shape;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage.data(), stdout);
      return 0;
    }
    if (arg == "--all-at-war") {
      shape.all_at_war = true;
      continue;
    }
    if (arg.size() < 2 || arg.substr(0, 2) != "--") {
      if (!out.empty()) return Usage("more than one OUT");
      out = arg;
      continue;
    }
    if (i + 1 >= argc) return Usage("option without its value");
    // Options that take no value are handled above this point. The ++i keeps the value from being
    // read as the next argument.
    const std::string_view value = argv[++i];
    bool ok = true;
    if (arg == "--size-mb") {
      ok = Parse(value, shape.size_mb) && shape.size_mb >= 0;
    } else if (arg == "--races") {
      ok = Parse(value, shape.races) && shape.races >= 0;
    } else if (arg == "--battles") {
      ok = Parse(value, shape.battle_share) && shape.battle_share >= 0;
    } else if (arg == "--bombings") {
      ok = Parse(value, shape.bombing_share) && shape.bombing_share >= 0;
    } else if (arg == "--seed") {
      ok = Parse(value, shape.seed);
    } else if (arg == "--names-seed") {
      ok = Parse(value, shape.names_seed);
    } else if (arg == "--game") {
      shape.game = Utf8ToCp1251(value);
      ok = !shape.game.empty() && shape.game.find_first_of(" \t") == std::string::npos;
    } else if (arg == "--turn") {
      ok = Parse(value, shape.turn) && shape.turn >= 0;
    } else {
      return Usage("unknown option");
    }
    if (!ok) return Usage("bad value for " + std::string(arg));
  }
  if (out.empty()) return Usage("no OUT");
  // One roll between 0 and 1 is split by both shares, so 0.7 and 0.4 could not both be met.
  if (shape.battle_share + shape.bombing_share > 1) return Usage("shares above 1 in total");
  try {
    WriteFileWhole(out, MakeSyntheticReport(shape));
  } catch (const FileError& error) {
    std::fprintf(stderr, "make_report: %s\n", error.what());
    return 3;
  }
  return 0;
}
