#include "core/report_file.h"

#include "lib/cp1251.h"
#include "lib/files.h"

#include <utility>

void LoadReportFile(LineList& lines, const std::string& path) {
  std::string bytes = ReadFileBytes(path);
  if (LooksLikeUtf8(bytes)) bytes = Utf8ToCp1251(bytes);
  lines.SetText(std::move(bytes));
}
