// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "lib/file_error.h"

namespace tumult {

namespace {

bool stdout_closed_at_start = false;

}  // namespace

// What a stream writes, its control characters escaped on the way to the stream's own buffer.
class VisibleControls::Escaping : public std::streambuf {
 public:
  explicit Escaping(std::streambuf* target) : target_(target) {}
  // A lead byte of C1 not followed by its second byte (no valid UTF-8 ends so) goes as it is.
  void Finish() {
    if (lead_) target_->sputc(static_cast<char>(kC1Lead));
    lead_ = false;
  }
  std::streambuf* Target() const { return target_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const auto byte = static_cast<unsigned char>(traits_type::to_char_type(c));
    if (lead_) {
      lead_ = false;
      if (byte >= 0x80 && byte <= 0x9f) return Escape(byte, c);
      if (!Put(kC1Lead)) return traits_type::eof();
    }
    if (byte == kC1Lead) {
      lead_ = true;
      return c;
    }
    if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7f) return Escape(byte, c);
    return Put(byte) ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    for (std::streamsize i = 0; i < count;) {
      // A run of bytes that pass as they are goes on in one piece: a JSON document of
      // megabytes is not handed over byte by byte.
      std::streamsize end = i;
      if (!lead_) {
        while (end < count && PassesAsItIs(static_cast<unsigned char>(text[end]))) ++end;
      }
      if (end > i) {
        const std::streamsize put = target_->sputn(text + i, end - i);
        if (put != end - i) return i + put;
        i = end;
        continue;
      }
      if (traits_type::eq_int_type(overflow(traits_type::to_int_type(text[i])),
                                   traits_type::eof())) {
        return i;
      }
      ++i;
    }
    return count;
  }
  int sync() override { return target_->pubsync(); }

 private:
  // The first byte of a C1 character in UTF-8.
  static constexpr unsigned char kC1Lead = 0xc2;

  // What overflow puts on unchanged whatever came before it: no control character, no C1 lead.
  static bool PassesAsItIs(unsigned char byte) {
    return byte != kC1Lead && byte != 0x7f && (byte >= 0x20 || byte == '\t' || byte == '\n');
  }
  bool Put(unsigned char byte) {
    return !traits_type::eq_int_type(target_->sputc(static_cast<char>(byte)), traits_type::eof());
  }
  int_type Escape(unsigned char byte, int_type c) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char shown[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xf]};
    return target_->sputn(shown, sizeof shown) == sizeof shown ? c : traits_type::eof();
  }

  std::streambuf* target_;
  bool lead_ = false;  // a C1 lead byte held back until the next byte tells what it starts
};

VisibleControls::VisibleControls()
    : out_(std::make_unique<Escaping>(std::cout.rdbuf())),
      err_(std::make_unique<Escaping>(std::cerr.rdbuf())) {
  std::cout.rdbuf(out_.get());
  std::cerr.rdbuf(err_.get());
}

VisibleControls::~VisibleControls() {
  std::cout.flush();
  std::cerr.flush();
  out_->Finish();
  err_->Finish();
  std::cout.rdbuf(out_->Target());
  std::cerr.rdbuf(err_->Target());
}

void HoldStandardStreams() {
  // Going upwards matters: each open takes the lowest free number, so the lower ones must be
  // filled already.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // Remembered because /dev/null accepts every write, so a later flush would report success.
    if (fd == STDOUT_FILENO) stdout_closed_at_start = true;
    // The lowest free descriptor is fd itself, the lower ones being open.
    ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
}

void FlushStandardOutput() {
  int error = stdout_closed_at_start ? EBADF : 0;
  if (error == 0) {
    // Clearing errno keeps an older failure from being named as the reason; when no reason is set,
    // EIO stands in.
    errno = 0;
    std::cout.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) error = errno ? errno : EIO;
  }
  if (error != 0) {
    throw FileError(std::string("Unable to write to standard output: ") + std::strerror(error));
  }
}

}  // namespace tumult
