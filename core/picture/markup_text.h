// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tumult {

// Texts for XML, SVG and HTML, which the program writes itself.

// utf8 fit for an element's text or a quoted attribute value: & < > " ' escaped, and the
// control characters XML does not allow (all below U+0020 but tab, line feed and carriage
// return) replaced by U+FFFD, so that whatever a table holds the document stays well-formed.
std::string EscapeMarkup(std::string_view utf8);
// A length in pixels with one decimal, whatever the locale.
std::string PixelText(double value);

}  // namespace tumult
