#include "core/report_digest.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include "lib/file_error.h"

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
// A mapped file is hashed a stretch at a time, which is all the process holds of it.
constexpr std::size_t kStretchBytes = std::size_t{4} << 20;

struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

Context NewSha256() {
  // Neither the configuration file nor the table of every cipher is needed for one digest, and
  // each costs a run a millisecond or more.
  OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ADD_ALL_CIPHERS |
                          OPENSSL_INIT_NO_ADD_ALL_DIGESTS,
                      nullptr);
  Context context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
    throw std::bad_alloc();
  }
  return context;
}

std::string HexOf(EVP_MD_CTX* context) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> sum{};
  unsigned int size = 0;
  EVP_DigestFinal_ex(context, sum.data(), &size);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    hex += kDigits[sum[i] >> 4];
    hex += kDigits[sum[i] & 15];
  }
  return hex;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  const Context context = NewSha256();
  EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
  return HexOf(context.get());
}

ReportDigest::ReportDigest(const std::string& path) : path_(path) {
  // Never waits: a FIFO put in the report's place opens at once, and is no plain file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  struct stat info;
  plain_file_ = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (!plain_file_) {
    // A second reader of a pipe would take bytes away from the load.
    ::close(fd);
    return;
  }
  worker_ = std::thread([this, fd] { Hash(fd); });
}

ReportDigest::~ReportDigest() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

// The digest of a mapped file, a stretch at a time (a stop asked for ends it early). Straight
// from the page cache: no copy of the bytes, some 15% less time than reading them.
std::string ReportDigest::HashMapped(const FileMapping& mapping) {
  const Context context = NewSha256();
  const std::string_view bytes = mapping.Bytes();
  for (std::size_t at = 0; at < bytes.size() && !stop_; at += kStretchBytes) {
    const std::size_t size = std::min(kStretchBytes, bytes.size() - at);
    mapping.EnterPages(at, size);
    EVP_DigestUpdate(context.get(), bytes.data() + at, size);
    mapping.DropPages(at, size);
  }
  return HexOf(context.get());
}

void ReportDigest::Hash(int fd) {
  std::shared_ptr<const FileMapping> mapping;
  try {
    // Mapped by its path, as the load maps it.
    mapping = FileMapping::MapForOneRead(path_);
  } catch (const FileError&) {
    // The path opens no more as it did: the descriptor opened at the start is read.
  }
  if (mapping) {
    ::close(fd);
    try {
      digest_ = HashMapped(*mapping);
      ok_ = !stop_;
    } catch (const std::bad_alloc&) {
      digest_ = "Unable to read " + path_ + ": " + std::strerror(ENOMEM);
    }
    return;
  }
  int error = 0;
  try {
    const Context context = NewSha256();
    // Not cleared first: a small report touches no more of it than it fills.
    const std::unique_ptr<char[]> chunk = std::make_unique_for_overwrite<char[]>(kChunkBytes);
    while (!stop_) {
      const ssize_t got = ::read(fd, chunk.get(), kChunkBytes);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) error = errno;
      if (got <= 0) break;
      EVP_DigestUpdate(context.get(), chunk.get(), static_cast<std::size_t>(got));
    }
    if (error == 0) digest_ = HexOf(context.get());
  } catch (const std::bad_alloc&) {
    error = ENOMEM;
  }
  ::close(fd);
  ok_ = error == 0 && !stop_;
  if (error != 0) digest_ = "Unable to read " + path_ + ": " + std::strerror(error);
}

bool ReportDigest::Finish(const LineList& loaded, std::string& digest) {
  if (!plain_file_) {
    digest = Sha256Hex(loaded.Text());
    return true;
  }
  if (worker_.joinable()) worker_.join();
  digest = digest_;
  return ok_;
}
