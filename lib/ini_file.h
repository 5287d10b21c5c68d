// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tumult {

// Single values of an INI settings file (cp1251, CR LF). Section and key names match without
// regard to case. A write replaces the value where it stands, adds a missing key at the end of
// its section and a missing section at the end of the file; every other line stays byte for
// byte. Each call opens, reads or writes, and closes the file.

// The key's value trimmed of spaces, or default_value (trimmed) when the file, section or key is
// missing.
std::string IniReadString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view default_value);
// Sets the key to value trimmed of spaces. Throws FileError "Unable to write to <path>: <reason>"
// when the file cannot be written; the earlier file then stays whole.
void IniWriteString(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value);
// The value converted by ParseInteger; default_value when missing or not a whole integer.
std::int32_t IniReadInteger(const std::string& path, std::string_view section, std::string_view key,
                            std::int32_t default_value);
void IniWriteInteger(const std::string& path, std::string_view section, std::string_view key,
                     std::int32_t value);

// One key's new value for IniWriteValues.
struct IniValue {
  std::string_view section;
  std::string_view key;
  std::string_view value;
};
// The same file as IniWriteString for each of values in turn would leave, with the file read
// and written once. Throws FileError "Unable to write to <path>: <reason>" when it cannot be
// written; the earlier file then stays whole, none of values written.
void IniWriteValues(const std::string& path, const std::vector<IniValue>& values);

// The editor behind them, on the file's text (for tests and for the calls above).
// Value of section/key in text; false when missing.
bool IniFindValue(std::string_view text, std::string_view section, std::string_view key,
                  std::string& value);
// text with section/key set to value, as the write rules above say.
std::string IniSetValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace tumult
