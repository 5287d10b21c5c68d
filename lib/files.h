// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lib/yield.h"

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tumult {

// File primitives. Paths are file-system paths (UTF-8 on disk), "/" separated.

// Writes bytes to path whole: a temporary file beside it, flushed, then renamed over the old one,
// so a failed write leaves the earlier file as it was. A SIGTERM, SIGINT or SIGHUP meanwhile
// removes the temporary file before it ends the process. A character device, a FIFO or a socket
// at path (links followed) is opened and written directly instead; a folder or a block device
// is refused. Throws FileError "<message>: <reason>" on failure (message defaults to "Unable
// to write to <path>").
void WriteFileWhole(const std::string& path, std::string_view bytes);
void WriteFileWhole(const std::string& path, std::string_view bytes, const std::string& message);
// Files are read at most this many bytes at a time, with a yield after each read.
inline constexpr std::size_t kReadStepBytes = std::size_t{4} << 20;
// Throws FileError "Unable to read <path>: <reason>" for error, an errno value.
[[noreturn]] void ThrowReadError(const std::string& path, int error);
// What a read accepts: any file that can be read (a pipe named by the user, say), or only a
// regular file (one found in a folder listing, which a FIFO may have replaced meanwhile).
enum class ReadableKinds { kAny, kRegularOnly };
// An open descriptor of the file at path and its status. The open never waits (a FIFO without a
// writer opens at once); reads then block as usual. Throws ThrowReadError's FileError when it
// cannot be opened or is a folder, and with kRegularOnly "Unable to read <path>: not a regular
// file" for anything else that is no regular file.
int OpenForReading(const std::string& path, struct stat& info,
                   ReadableKinds kinds = ReadableKinds::kAny);
// The whole file; throws FileError when it cannot be opened or read, or is a folder (or no
// regular file, with kRegularOnly).
std::string ReadFileBytes(const std::string& path, const YieldFn& yield = NoYield(),
                          ReadableKinds kinds = ReadableKinds::kAny);
// ReadFileBytes that gives besides the status of the descriptor it read, as it was opened.
std::string ReadFileBytes(const std::string& path, struct stat& info, const YieldFn& yield,
                          ReadableKinds kinds);
// The first bytes of the regular file at path, at most `most` of them (fewer when it is shorter).
// Throws FileError as OpenForReading does, or when a read fails.
std::string ReadFileStart(const std::string& path, std::size_t most);
// True when path names an existing plain file.
bool FileExists(const std::string& path);
// The folder part of path, with its trailing "/" (empty when path holds no "/").
std::string FolderOf(const std::string& path);
// The file name of path without its folder.
std::string FileNameOf(const std::string& path);

// One step of ForceFolders: from position (1-based, in and out) takes the next "/"-separated
// component of path and appends it to accumulated ("/"-joined; a path starting with "/" keeps
// its root); more tells whether another component follows.
void NextPathPart(std::size_t& position, std::string_view path, std::string& accumulated,
                  bool& more, bool first);
// Creates from the top down every missing folder of path; the root "/" is never created,
// folders that cannot be made are passed over, and the walk ends at the first empty component
// (a doubled "/"). Never throws.
void ForceFolders(std::string_view path);

}  // namespace tumult
