#include "core/log/run_log.h"

#include <iterator>
#include <string_view>

#include "lib/file_error.h"
#include "lib/files.h"
#include "lib/report_header.h"

namespace tumult {

namespace {

// The race a matrix row stands for, as the roster writes it: the row up to its first "=".
std::string MatrixRace(std::string_view row) { return std::string(row.substr(0, row.find('='))); }

}  // namespace

void RunLog::FinishDigests() {
  for (std::size_t i = 0; i < digests_.size(); ++i) {
    if (!digests_[i]) continue;
    reports_[i].sha256 = digests_[i]->Finish();
    reports_[i].file = digests_[i]->File();
    digests_[i].reset();
  }
}

void RunLog::Begin(const std::string& path, LoadedBytes loaded) {
  path_ = path;
  file_name_.clear();
  digest_.reset();  // stops the hashing of a report left out
  FinishDigests();
  digest_ = std::make_unique<ReportDigest>(std::move(loaded));
  evidence_ = FireEvidence();
}

void RunLog::Begin(const std::string& path, std::string sha256, std::optional<FileIdentity> file) {
  path_ = path;
  file_name_.clear();
  digest_.reset();
  FinishDigests();
  given_sha256_ = std::move(sha256);
  given_file_ = file;
  evidence_ = FireEvidence();
}

void RunLog::End(Workspace& views) {
  const LineList& report = views.ReportView();
  const LineList& table = views.TableView();
  LoggedReport logged;
  logged.game = views.FieldText(Workspace::Field::kGame);
  logged.turn = views.Turn();
  ReportHeader header;
  if (ReadReportHeader(report, header)) logged.owner = header.OwnerName;
  logged.file_name = file_name_.empty() ? FileNameOf(path_) : file_name_;
  for (const FireEvidence::Cell& cell : evidence_.Cells()) {
    LoggedFire fire;
    fire.shooter = MatrixRace(table.Get(cell.shooter));
    fire.target = MatrixRace(table.Get(cell.target));
    fire.kind = cell.kind;
    fire.counted = cell.counted;
    fire.lines = cell.lines;
    for (std::int64_t i = 0; i < cell.lines && i < std::int64_t{FireEvidence::kKeptLines}; ++i) {
      const std::int64_t line = cell.first[static_cast<std::size_t>(i)];
      fire.evidence.push_back({line, std::string(report.Get(static_cast<std::size_t>(line - 1)))});
    }
    logged.fires.push_back(std::move(fire));
  }
  if (!digest_) {
    logged.sha256 = given_sha256_;
    logged.file = given_file_;
  }
  digests_.push_back(std::move(digest_));
  reports_.push_back(std::move(logged));
}

namespace {

// The HeldLogReports, if any, that RunLog::Record on this thread adds its reports to.
thread_local HeldLogReports* held_reports = nullptr;

}  // namespace

HeldLogReports::HeldLogReports() { held_reports = this; }

HeldLogReports::~HeldLogReports() { held_reports = nullptr; }

std::string RunLog::Record() {
  if (reports_.empty()) return {};
  FinishDigests();
  if (held_reports != nullptr) {
    std::vector<LoggedReport>& held = held_reports->Reports();
    held.insert(held.end(), std::make_move_iterator(reports_.begin()),
                std::make_move_iterator(reports_.end()));
    reports_.clear();
    return {};
  }
  try {
    RecordReports(app_folder_, reports_, UtcTimestamp());
  } catch (const FileError& error) {
    return error.what();
  }
  return {};
}

}  // namespace tumult
