// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/report_file.h"

#include "lib/cp1251.h"
#include "lib/file_mapping.h"
#include "lib/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace tumult {

namespace {

// The byte-order mark some editors put in front of UTF-8: dropped before anything else.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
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

// ReadsAsUtf8 of the whole text, counted a step at a time. Steps end at character starts, so
// each counts as it would within the whole. The count stops once the invalid bytes are so many
// that the rest of the text cannot make it UTF-8, as in any cp1251 report within its first
// kilobytes of Cyrillic.
bool ReadsAsUtf8InSteps(std::string_view text, const YieldFn& yield) {
  Utf8Census census;
  for (std::size_t begin = 0; begin < text.size(); yield()) {
    const std::size_t end = StepEnd(text, begin);
    CountUtf8(text.substr(begin, end - begin), census);
    if (census.invalid > kMostInvalidUtf8Bytes ||
        census.invalid * 100 >= census.non_ascii + (text.size() - end)) {
      return false;
    }
    begin = end;
  }
  return ReadsAsUtf8(census);
}

// Utf8ToCp1251 in place, a step at a time: each character or invalid byte gives one byte, so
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
                      const YieldFn& yield, int threads, const BytesReadFn& bytes_read) {
  // The mapping holds the bytes on disk, whichever way the lines are taken from it.
  if (bytes_read) bytes_read({mapping, {}, mapping->Bytes(), IdentityOf(mapping->Info())});
  std::string_view mapped = mapping->Bytes();
  const bool marked = mapped.starts_with(kUtf8Mark);
  if (marked) mapped.remove_prefix(kUtf8Mark.size());
  if (ReadsAsUtf8InSteps(mapped, yield)) {
    std::string bytes(mapped);
    ToCp1251InSteps(bytes, yield);
    lines.SetText(std::move(bytes));
  } else if (marked) {
    lines.SetText(std::string(mapped));
  } else {
    // Split by several threads only where each has a few MiB to go through.
    const std::size_t parts = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)),
                                                    mapped.size() / kBytesPerSplitPart);
    if (parts > 1) {
      lines.SetTextInParts(std::move(mapping), static_cast<int>(parts));
    } else {
      lines.SetText(std::move(mapping));
    }
  }
}

void LoadReportFile(LineList& lines, const std::string& path, const YieldFn& yield, ReportHold hold,
                    ReadableKinds kinds, int threads, const BytesReadFn& bytes_read) {
  if (hold == ReportHold::kMapped) {
    if (std::shared_ptr<const FileMapping> mapping = FileMapping::Map(path)) {
      LoadMappedReport(lines, std::move(mapping), yield, threads, bytes_read);
      return;
    }
  }
  struct stat info;
  std::string bytes = ReadFileBytes(path, info, yield, kinds);
  std::optional<FileIdentity> file;
  if (S_ISREG(info.st_mode)) file = IdentityOf(info);
  std::string_view mark;
  if (std::string_view(bytes).starts_with(kUtf8Mark)) {
    bytes.erase(0, kUtf8Mark.size());
    mark = kUtf8Mark;
  }
  auto read = std::make_shared<const std::string>(std::move(bytes));
  if (bytes_read) bytes_read({read, mark, *read, file});
  if (ReadsAsUtf8InSteps(*read, yield)) {
    // Converted in a copy: the digest reads the bytes as read meanwhile.
    std::string converted = *read;
    ToCp1251InSteps(converted, yield);
    lines.SetText(std::move(converted));
  } else {
    lines.SetText(std::move(read));
  }
}

void LoadReportBytes(LineList& lines, std::string bytes, const YieldFn& yield) {
  if (std::string_view(bytes).starts_with(kUtf8Mark)) bytes.erase(0, kUtf8Mark.size());
  if (ReadsAsUtf8InSteps(bytes, yield)) ToCp1251InSteps(bytes, yield);
  lines.SetText(std::move(bytes));
}

void LoadReportView(Workspace& views, const std::string& path, ReadableKinds kinds,
                    const BytesReadFn& bytes_read) {
  LoadReportFile(
      views.ReportView(), path, [&views] { views.Yield(); }, views.ReportHolding(), kinds,
      views.ScanJobs(), bytes_read);
}

}  // namespace tumult
