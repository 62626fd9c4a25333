#include "platform/win32/procedure_guard.h"

namespace platform::win32 {

void ProcedureGuard::keep(std::exception_ptr error) noexcept {
  // The first is the cause; what follows it while nothing has taken it (a second message handled
  // before the loop is back) is most often its consequence.
  if (!kept_) kept_ = std::move(error);
}

void ProcedureGuard::rethrow() {
  if (!kept_) return;
  std::exception_ptr error = std::move(kept_);
  kept_ = nullptr;
  std::rethrow_exception(error);
}

}  // namespace platform::win32
