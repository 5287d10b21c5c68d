// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <streambuf>

namespace tumult {

// Called first thing: a standard stream that the caller left closed is taken by /dev/null, so
// that no file the program opens later receives what is meant for that stream.
void HoldStandardStreams();
// While it lives, the text written to std::cout and std::cerr shows its control characters
// (C0 but tab and line feed, DEL, and C1: U+0080 to U+009F in UTF-8) as \u00hh, hh the
// character's code in lower-case hexadecimal, so that no name read from a report can move the
// cursor, retitle or clear the terminal. It is JSON's own escape, so a JSON document (which
// escapes C0 itself) stays valid and means the same. What else is written passes as it is.
class VisibleControls {
 public:
  VisibleControls();
  // Puts the streams' own buffers back.
  ~VisibleControls();
  VisibleControls(const VisibleControls&) = delete;
  VisibleControls& operator=(const VisibleControls&) = delete;

 private:
  class Escaping;
  std::unique_ptr<Escaping> out_;
  std::unique_ptr<Escaping> err_;
};

// Flushes stdout; throws FileError "Unable to write to standard output: <reason>" when anything
// printed there did not arrive (a full disk, a closed pipe or a stdout closed at start).
void FlushStandardOutput();

}  // namespace tumult
