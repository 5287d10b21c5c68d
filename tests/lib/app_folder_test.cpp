// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/app_folder.h"

#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace tumult;

namespace {

// Checks how the application's folder is chosen and written. WithTrailingSlash brings a path to
// exactly one closing slash, with an empty path meaning the current folder. DefaultAppFolder reads
// the real environment and executable path, while ChooseAppFolder gets all its inputs as
// arguments, so its cases need no installed copy.
TEST(WithTrailingSlashTest, ExactlyOneSlash) {
  struct Case {
    const char* folder;
    const char* expected;
  };
  const Case cases[] = {
      {"/opt/tumult", "/opt/tumult/"},
      {"/opt/tumult/", "/opt/tumult/"},
      {"/opt/tumult///", "/opt/tumult/"},
      {"rel", "rel/"},
      {"/", "/"},
      {"//", "/"},
      {"", "./"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithTrailingSlash(c.folder), c.expected) << c.folder;
}

TEST(DefaultAppFolderTest, HomeVariableElseExecutableFolder) {
  {
    const ScopedEnv home("TUMULT1_HOME", "/srv/tumult//");
    EXPECT_EQ(DefaultAppFolder(), "/srv/tumult/");
  }
  // On Linux this link leads to the running binary, here the test program itself.
  const std::string exe_folder =
      std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
  // The cast gives both list items one type, without which the loop would not compile. Null stands
  // for an unset variable.
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    const ScopedEnv home("TUMULT1_HOME", value);
    EXPECT_EQ(DefaultAppFolder(), exe_folder) << (value ? "empty" : "unset");
  }
}

// The order of choice is the home variable, the executable's folder if writable, XDG_DATA_HOME,
// then the default under the user's home. With none of these the executable's folder is used even
// though it is unwritable.
TEST(ChooseAppFolderTest, UnwritableExecutableFolderSendsFilesToTheUserFolder) {
  struct Case {
    const char* name;
    const char* home_variable;
    bool exe_writable;
    const char* data_home;
    const char* user_home;
    const char* expected;
  };
  const Case cases[] = {
      {"home variable wins", "/srv/t", false, "/d", "/home/u", "/srv/t/"},
      {"portable copy", nullptr, true, "/d", "/home/u", "/opt/tumult1/bin/"},
      {"empty home variable is unset", "", true, "/d", "/home/u", "/opt/tumult1/bin/"},
      {"installed: XDG_DATA_HOME", nullptr, false, "/d/", "/home/u", "/d/tumult1/"},
      {"installed: default data home", nullptr, false, nullptr, "/home/u",
       "/home/u/.local/share/tumult1/"},
      {"installed: empty XDG_DATA_HOME", nullptr, false, "", "/home/u",
       "/home/u/.local/share/tumult1/"},
      {"no home at all", nullptr, false, nullptr, nullptr, "/opt/tumult1/bin/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseAppFolder(c.home_variable, "/opt/tumult1/bin/", c.exe_writable, c.data_home,
                              c.user_home),
              c.expected)
        << c.name;
  }
}

}  // namespace
