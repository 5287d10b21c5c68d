// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tumult {

// The bash completion of tumult1-cli: data/bash-completion/tumult1-cli.in with its word lists,
// and what each command's operands and option values complete to, filled in from the command
// table. The build installs what `tumult1-cli --bash-completion` prints.
std::string CompletionScript();

}  // namespace tumult
