#include "lib/app_folder.h"

#include "tests/lib/scoped_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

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
  const std::string exe_folder =
      std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    const ScopedEnv home("TUMULT1_HOME", value);
    EXPECT_EQ(DefaultAppFolder(), exe_folder) << (value ? "empty" : "unset");
  }
}

}  // namespace
