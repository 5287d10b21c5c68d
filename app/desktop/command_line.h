// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace tumult {

// tumult1's own options, read before any window system is touched: --help and --version print
// and give the exit status; every other argument keeps its meaning (report, output copy), and
// the result is empty then.
std::optional<int> HandleInformationOptions(int argc, char* argv[]);

}  // namespace tumult
