// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tumult {

// A plain file mapped read-only into memory, so that its bytes are read where the page cache
// holds them instead of being copied. The mapping is a snapshot only as far as the file stays
// as it is: should another program shorten the file meanwhile (or the disk fail to give a
// page), the pages concerned read as zeros rather than raising SIGBUS, as they otherwise would,
// and PagesLost() tells.
class FileMapping {
 public:
  // The mapping of the file at path, or null when it cannot be mapped and must be read instead
  // (a pipe, a file under /proc, an empty file, no address space or guard left). Throws
  // FileError when the file cannot be opened or is a folder, with ReadFileBytes' message.
  static std::shared_ptr<const FileMapping> Map(const std::string& path);
  // Map whose pages are not entered at once, for a reader that goes through the file once: it
  // enters a stretch before reading it (EnterPages) and lets it go once read (DropPages), so
  // that the process holds no more of the file than that stretch.
  static std::shared_ptr<const FileMapping> MapForOneRead(const std::string& path);
  // Enters the pages of bytes [offset, offset + size) (one that cannot be entered is faulted in
  // when read, as usual), or drops them from the process; the page cache keeps them either way.
  void EnterPages(std::size_t offset, std::size_t size) const;
  void DropPages(std::size_t offset, std::size_t size) const;
  // True once any mapping of this process lost pages: its file shrank, or the disk failed.
  static bool PagesLost();
  // How many times mappings of this process lost pages; a run compares it before and after.
  static std::uint64_t PageLossCount();

  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;
  ~FileMapping();

  std::string_view Bytes() const { return {data_, size_}; }
  // The file's status (fstat) as it was mapped.
  const struct stat& Info() const { return info_; }

 private:
  static std::shared_ptr<const FileMapping> MapWith(const std::string& path, int flags);
  FileMapping(const char* data, std::size_t size, int guard_slot, const struct stat& info)
      : data_(data), size_(size), guard_slot_(guard_slot), info_(info) {}

  const char* data_;
  std::size_t size_;
  int guard_slot_;
  struct stat info_;
};

}  // namespace tumult
