// SPDX-License-Identifier: GPL-3.0-or-later

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "core/build_config.h"
#include "core/messages.h"
#include "core/picture/war_picture_png.h"
#include "core/picture/war_picture_png_module.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

using DrawFunction = decltype(&DrawWarPicturePng);

[[noreturn]] void FailToLoad(const std::string& why) {
  throw std::runtime_error(FillIn(Tr("Unable to load the PNG writer: {1}"), {why}));
}

bool InBuildTree(const std::filesystem::path& program) {
  const std::string_view tree = build_config::kBuildTree;
  const std::string text = program.string();
  return !tree.empty() && text.size() > tree.size() && text.starts_with(tree) &&
         text[tree.size()] == '/';
}

// The module's path, always a whole one: from the running program's own place, never from the
// dynamic loader's search (which outside input such as the environment steers, and which a
// sanitizer's dlopen does not take from the program's RUNPATH).
std::filesystem::path ModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) FailToLoad(FillIn(Tr("the program's folder is not known: {1}"), {error.message()}));
  if (InBuildTree(program))
    return std::filesystem::path(build_config::kModuleBuildFolder) / kPngModuleName;
  return program.parent_path() / build_config::kModuleFolderFromPrograms / kPngModuleName;
}

// The module's entry point, loaded on first use and kept for the rest of the run.
DrawFunction LoadDraw() {
  const std::string path = ModulePath().lexically_normal().string();
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) FailToLoad(dlerror());
  void* draw = dlsym(module, "DrawWarPicturePng");
  if (draw == nullptr) FailToLoad(dlerror());
  return reinterpret_cast<DrawFunction>(draw);
}

}  // namespace

std::string WarPicturePng(const WarLayout& layout) {
  static const DrawFunction draw = LoadDraw();
  std::string png;
  draw(layout, png);
  return png;
}

}  // namespace tumult
