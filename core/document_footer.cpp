#include "core/document_footer.h"

#include "core/build_config.h"
#include "lib/cp1251.h"

void AppendDocumentFooter(LineList& document) {
  // The build settings are UTF-8 like the rest of the source; documents are cp1251.
  document.Append(Utf8ToCp1251(build_config::kAuthorLine));
  document.Append(Utf8ToCp1251(build_config::kHomePageLine));
  document.Append("");
}
