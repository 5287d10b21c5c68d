// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <nettle/sha2.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tumult {

// SHA-256, fed in pieces. Nettle's rather than OpenSSL's: the same digest (both use the
// processor's SHA instructions; Nettle some 6% slower on 100 MiB) from a library a fraction of
// libcrypto's size.
class Sha256 {
 public:
  Sha256() { sha256_init(&context_); }
  void Update(const void* bytes, std::size_t size);
  // The digest of the bytes fed, in lower-case hex.
  std::string Hex();

 private:
  sha256_ctx context_;
};

// The SHA-256 (lower-case hex) of bytes.
std::string Sha256Hex(std::string_view bytes);

}  // namespace tumult
