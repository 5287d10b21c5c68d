// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

#include "core/export/war_summary.h"

namespace tumult {

// The most characters (Unicode code points) a part of the Markdown export holds: what a chat
// site takes in one message.
constexpr std::size_t kMarkdownPartLength = 2000;

// The summary as Markdown (UTF-8) that chat and forum sites show: no HTML, tables as code
// blocks, names escaped so that they read as written. Cut into parts of at most
// kMarkdownPartLength characters between sections or list lines, each pasted on its own: a
// section cut goes on under its heading marked "(continued)", a line longer than a part is cut
// short with "...". Parts are separated by a line "---" with a blank line on either side.
std::string WarExportMarkdown(const WarSummary& summary);

}  // namespace tumult
