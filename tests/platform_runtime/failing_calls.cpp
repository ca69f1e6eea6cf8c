/*
 * Wraps three C library calls so that tests can provoke I/O errors: each wrapper runs the real
 * function, then asks a shared table of countdowns whether to report failure instead. FailCall
 * sets a countdown, and the failure it leads to clears it again.
 */
#include "failing_calls.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>

namespace velmora::testing {
namespace {

// Calls still to succeed before the armed failure; -1 when the call is not armed.
std::array<int, 3> countdown = {-1, -1, -1};

bool FailsNow(FileCall call) {
  int& left = countdown[static_cast<int>(call)];
  if (left < 0) return false;
  // With skip 2 the count goes 2, 1, 0 over two passing calls; the third finds 0, leaves -1 and
  // fails, so one arming gives one failure.
  if (left-- > 0) return false;
  errno = EIO;
  return true;
}

template <class Function>
Function Real(const char* name) {
  // RTLD_NEXT looks past this program's own definition, which would otherwise call itself without
  // end.
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

void FailCall(FileCall call, int skip) { countdown[static_cast<int>(call)] = skip; }
void ResetFailingCalls() { countdown = {-1, -1, -1}; }

}  // namespace velmora::testing

using velmora::testing::FileCall;

extern "C" int close(int fd) {
  static const auto real = velmora::testing::Real<int (*)(int)>("close");
  // Done before the check, so the descriptor is released even when failure is reported.
  const int result = real(fd);
  return velmora::testing::FailsNow(FileCall::Close) ? -1 : result;
}

extern "C" int fchmod(int fd, mode_t mode) {
  static const auto real = velmora::testing::Real<int (*)(int, mode_t)>("fchmod");
  const int result = real(fd, mode);
  return velmora::testing::FailsNow(FileCall::Fchmod) ? -1 : result;
}

extern "C" int fsync(int fd) {
  static const auto real = velmora::testing::Real<int (*)(int)>("fsync");
  const int result = real(fd);
  return velmora::testing::FailsNow(FileCall::Fsync) ? -1 : result;
}
