// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tumult {

// How a loaded report is held: a copy of its file, or the file mapped in place, which costs no
// copy but shows the file as it is now (see FileMapping). Mapping suits only views that live for
// one short run, as a mapped report changes with its file.
enum class ReportHold { kCopy, kMapped };

}  // namespace tumult
