#pragma once

#include "lib/line_list.h"

// Closes a war table or difference document: the author line and the home-page line of the
// build (in cp1251), then an empty line.
void AppendDocumentFooter(LineList& document);
