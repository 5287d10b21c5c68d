// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "core/export/war_summary.h"

namespace tumult {

// A section of the web page a link leads to: its element's id and the link's text.
struct PageSection {
  std::string id, heading;
};

// The opening of the web page (UTF-8): the summary, the bloc swatches in the graph's colours,
// then a line of links to sections, in their order.
std::string WarSummaryHtml(const WarSummary& summary, const std::vector<PageSection>& sections);

}  // namespace tumult
