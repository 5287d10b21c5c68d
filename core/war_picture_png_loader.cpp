#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/build_config.h"
#include "core/war_picture_png.h"
#include "core/war_picture_png_module.h"

namespace {

using DrawFunction = decltype(&DrawWarPicturePng);

[[noreturn]] void FailToLoad() {
  throw std::runtime_error(std::string("Unable to load the PNG writer: ") + dlerror());
}

// The installed module: in the private library folder of the package, found from the running
// program's own folder (never from a path that outside input sets). Empty when that folder is
// not known.
std::string InstalledModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return (program.parent_path() / build_config::kModuleFolderFromPrograms / kPngModuleName)
      .string();
}

// The module's entry point, loaded on first use and kept for the rest of the run: the installed
// module, else the one the program's build RUNPATH names (the build tree).
DrawFunction LoadDraw() {
  void* module = nullptr;
  if (const std::string installed = InstalledModulePath(); !installed.empty()) {
    module = dlopen(installed.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (module == nullptr) module = dlopen(kPngModuleName, RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) FailToLoad();
  void* draw = dlsym(module, "DrawWarPicturePng");
  if (draw == nullptr) FailToLoad();
  return reinterpret_cast<DrawFunction>(draw);
}

}  // namespace

std::string WarPicturePng(const WarLayout& layout) {
  static const DrawFunction draw = LoadDraw();
  std::string png;
  draw(layout, png);
  return png;
}
