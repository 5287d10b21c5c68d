#include "core/report_file.h"

#include "lib/cp1251.h"
#include "lib/file_mapping.h"
#include "lib/files.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Bytes a thread must have to split before a mapped report's lines are found by several.
constexpr std::size_t kBytesPerSplitPart = std::size_t{4} << 20;

// The end of the step of text that starts at begin: kReportStepBytes on, moved back to the start
// of a UTF-8 character it would cut (a lead has at most three continuation bytes 10xxxxxx).
std::size_t StepEnd(std::string_view text, std::size_t begin) {
  std::size_t end = std::min(text.size(), begin + kReportStepBytes);
  for (int back = 0;
       back < 3 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80;
       ++back) {
    --end;
  }
  return end;
}

bool IsAscii(std::string_view text) {
  unsigned char seen = 0;
  for (const char c : text) seen |= static_cast<unsigned char>(c);
  return seen < 0x80;
}

// LooksLikeUtf8 of the whole text, decided a step at a time. Steps end at character starts, so
// valid UTF-8 is valid in every step, and the step holding the first fault fails on it.
bool LooksLikeUtf8InSteps(std::string_view text, const YieldFn& yield) {
  bool beyond_ascii = false;
  for (std::size_t begin = 0; begin < text.size(); yield()) {
    const std::size_t end = StepEnd(text, begin);
    const std::string_view step = text.substr(begin, end - begin);
    if (LooksLikeUtf8(step))
      beyond_ascii = true;
    else if (!IsAscii(step))
      return false;
    begin = end;
  }
  return beyond_ascii;
}

// Utf8ToCp1251 of valid UTF-8 in place, a step at a time: each character gives one byte, so
// the converted text never overtakes the part still to convert.
void ToCp1251InSteps(std::string& text, const YieldFn& yield) {
  std::size_t written = 0;
  for (std::size_t begin = 0; begin < text.size(); yield()) {
    const std::size_t end = StepEnd(text, begin);
    const std::string step = Utf8ToCp1251(std::string_view(text).substr(begin, end - begin));
    std::copy(step.begin(), step.end(), text.begin() + static_cast<std::ptrdiff_t>(written));
    written += step.size();
    begin = end;
  }
  text.resize(written);
}

}  // namespace

void LoadMappedReport(LineList& lines, std::shared_ptr<const FileMapping> mapping,
                      const YieldFn& yield, int threads) {
  if (!LooksLikeUtf8InSteps(mapping->Bytes(), yield)) {
    // Split by several threads only where each has a few MiB to go through.
    const std::size_t parts = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)),
                                                    mapping->Bytes().size() / kBytesPerSplitPart);
    if (parts > 1) {
      lines.SetTextInParts(std::move(mapping), static_cast<int>(parts));
    } else {
      lines.SetText(std::move(mapping));
    }
    return;
  }
  std::string bytes(mapping->Bytes());
  ToCp1251InSteps(bytes, yield);
  lines.SetText(std::move(bytes));
}

void LoadReportFile(LineList& lines, const std::string& path, const YieldFn& yield, ReportHold hold,
                    int threads) {
  if (hold == ReportHold::kMapped) {
    if (std::shared_ptr<const FileMapping> mapping = FileMapping::Map(path)) {
      LoadMappedReport(lines, std::move(mapping), yield, threads);
      return;
    }
  }
  std::string bytes = ReadFileBytes(path, yield);
  if (LooksLikeUtf8InSteps(bytes, yield)) ToCp1251InSteps(bytes, yield);
  lines.SetText(std::move(bytes));
}

void LoadReportView(Views& views, const std::string& path) {
  LoadReportFile(
      views.ReportView(), path, [&views] { views.Yield(); }, views.ReportHolding(),
      views.ScanJobs());
}
