// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumult {

// The name of a temporary file that process pid writes beside a target, n telling its attempts
// apart: ".tumult1-<pid>-<n>.tmp".
std::string TempFileName(std::int64_t pid, std::uint64_t n);
// The pid of the process that wrote the temporary file named name: 0 for a name of earlier
// versions, which holds no pid (".tumult1-<digits>.tmp"), or for a pid beyond any the system
// gives; nothing for a name that is no temporary file of this program's.
std::optional<std::int64_t> TempFileWriter(std::string_view name);

}  // namespace tumult
