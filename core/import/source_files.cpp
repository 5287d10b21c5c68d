// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/source_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/messages.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// Turns the paths given to an import into a flat list of source files, walking folders recursively
// and treating Maildirs apart. A path that cannot be examined or listed adds an error text to the
// shared SourceSearch and the search goes on with the rest. Names are sorted at each level, so the
// result does not depend on the order the file system lists them in.
std::string ReadError(const std::string& path, int error) {
  return FillIn(Tr("Unable to read {1}: {2}"), {path, std::strerror(error)});
}

std::string Joined(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  // stat follows links, so a link to a folder counts as a folder here; AddFolder relies on this to
  // spot such links.
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The names of folder's entries in byte order, "." and ".." left out; false (errno set) when it
// cannot be listed.
bool ListNames(const std::string& folder, std::vector<std::string>& names) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return false;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(listing);
  std::sort(names.begin(), names.end());
  return true;
}

bool IsMaildir(const std::string& folder) {
  return IsFolder(Joined(folder, "cur")) && IsFolder(Joined(folder, "new"));
}

void AddMaildir(const std::string& folder, SourceSearch& found) {
  struct Message {
    std::string name, path;
  };
  // Messages of both subfolders are gathered before sorting, so they come out in one order by file
  // name: "20" in cur and "10" in new give "10", then "20". Equal names keep cur before new.
  std::vector<Message> messages;
  for (const char* sub : {"cur", "new"}) {
    const std::string sub_folder = Joined(folder, sub);
    std::vector<std::string> names;
    if (!ListNames(sub_folder, names)) {
      // errno still holds the reason from the failed opendir, so nothing that could change it may
      // come in between.
      found.errors.push_back(ReadError(sub_folder, errno));
      continue;
    }
    for (const std::string& name : names) {
      if (!name.starts_with('.')) messages.push_back({name, Joined(sub_folder, name)});
    }
  }
  std::stable_sort(messages.begin(), messages.end(),
                   [](const Message& a, const Message& b) { return a.name < b.name; });
  for (Message& message : messages) found.files.push_back({std::move(message.path), true, {}});
}

void AddFolder(const std::string& folder, SourceSearch& found) {
  if (IsMaildir(folder)) {
    AddMaildir(folder, found);
    return;
  }
  std::vector<std::string> names;
  if (!ListNames(folder, names)) {
    found.errors.push_back(ReadError(folder, errno));
    return;
  }
  for (const std::string& name : names) {
    if (name.starts_with('.')) continue;
    const std::string path = Joined(folder, name);
    struct stat link {};
    // lstat looks at the link itself, so linked folders are not entered and a link back to a
    // parent cannot make the recursion endless. Links to anything else are listed as files.
    if (::lstat(path.c_str(), &link) != 0) {
      found.errors.push_back(ReadError(path, errno));
    } else if (S_ISDIR(link.st_mode)) {
      AddFolder(path, found);
    } else if (S_ISLNK(link.st_mode) && IsFolder(path)) {
      found.files.push_back({path, false, Tr("a link to a folder, not followed")});
    } else {
      found.files.push_back({path, false, {}});
    }
  }
}

}  // namespace

SourceSearch FindSources(const std::vector<std::string>& paths) {
  SourceSearch found;
  for (const std::string& path : paths) {
    struct stat info {};
    // Unlike entries met inside a folder, a path given directly is followed when it is a link, so
    // a linked folder is searched.
    if (::stat(path.c_str(), &info) != 0) {
      found.errors.push_back(ReadError(path, errno));
    } else if (S_ISDIR(info.st_mode)) {
      AddFolder(path, found);
    } else {
      found.files.push_back({path, false, {}});
    }
  }
  return found;
}

}  // namespace tumult
