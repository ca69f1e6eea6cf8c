#pragma once

namespace velmora::testing {

// The system calls of a whole-file write that tests can make fail: the program that links
// failing_calls.cpp puts its own close, fchmod and fsync in front of the C library's. Each
// does the real work; an armed one then reports an I/O error.
enum class FileCall { Close, Fchmod, Fsync };

// Makes the call fail once, after `skip` calls that succeed.
void FailCall(FileCall call, int skip = 0);
// Disarms every call.
void ResetFailingCalls();

}  // namespace velmora::testing
