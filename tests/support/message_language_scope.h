// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "core/messages.h"

namespace tumult {

// Chooses the texts' language (core/messages.h) for one scope and restores the one before.
class MessageLanguageScope {
 public:
  explicit MessageLanguageScope(std::string_view code) : old_(MessageLanguage()) {
    SetMessageLanguage(code);
  }
  ~MessageLanguageScope() { SetMessageLanguage(old_); }
  MessageLanguageScope(const MessageLanguageScope&) = delete;
  MessageLanguageScope& operator=(const MessageLanguageScope&) = delete;

 private:
  std::string old_;
};

}  // namespace tumult
