#pragma once

namespace tumult {

// Called first thing: a standard stream that the caller left closed is taken by /dev/null, so
// that no file the program opens later receives what is meant for that stream.
void HoldStandardStreams();
// Flushes stdout; throws FileError "Unable to write to standard output: <reason>" when anything
// printed there did not arrive (a full disk, a closed pipe or a stdout closed at start).
void FlushStandardOutput();

}  // namespace tumult
