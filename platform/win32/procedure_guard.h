#pragma once

#include <exception>
#include <utility>

namespace platform::win32 {

// Keeps C++ exceptions from crossing a window procedure: Windows calls the procedure from its own
// code (through the kernel for sent messages), and unwinding through that is undefined. An
// exception thrown while a message is handled is kept here, the procedure answers with the
// message's fallback, and the adapter throws it again once control is back in its own code (after
// DispatchMessage, or a call that sends messages).
class ProcedureGuard {
 public:
  // Runs `handle`; what it throws is kept (the first, when several come before a rethrow) and
  // `fallback` is returned instead.
  template <class Result, class Handle>
  Result run(Result fallback, Handle&& handle) noexcept {
    try {
      return std::forward<Handle>(handle)();
    } catch (...) {
      keep(std::current_exception());
      return fallback;
    }
  }

  bool holdsException() const { return static_cast<bool>(kept_); }
  // Throws the kept exception, if any, and forgets it.
  void rethrow();

 private:
  void keep(std::exception_ptr error) noexcept;

  std::exception_ptr kept_;
};

}  // namespace platform::win32
