// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/sha256.h"

#include <array>
#include <cstdint>

namespace tumult {

void Sha256::Update(const void* bytes, std::size_t size) {
  // Can be called repeatedly; the digest covers the pieces joined in call order.
  sha256_update(&context_, size, static_cast<const std::uint8_t*>(bytes));
}

std::string Sha256::Hex() {
  std::array<std::uint8_t, SHA256_DIGEST_SIZE> sum{};
  // Nettle resets the context once the digest is out, so a second Hex() with no Update between
  // gives the digest of empty input.
  sha256_digest(&context_, sum.size(), sum.data());
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : sum) {
    // High four bits first: 0x0f becomes "0f".
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

std::string Sha256Hex(std::string_view bytes) {
  Sha256 sha256;
  sha256.Update(bytes.data(), bytes.size());
  return sha256.Hex();
}

}  // namespace tumult
