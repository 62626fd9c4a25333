#include "platform/win32/procedure_guard.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace platform::win32 {
namespace {

TEST(ProcedureGuardTest, AnExceptionStopsAtTheProcedureAndIsThrownAgainLater) {
  ProcedureGuard guard;
  EXPECT_EQ(guard.run(7L, [] { return 3L; }), 3L) << "a handled message answers its own result";
  EXPECT_FALSE(guard.holdsException());
  guard.rethrow();  // nothing kept: nothing thrown

  const long answer = guard.run(7L, []() -> long { throw std::bad_alloc(); });
  EXPECT_EQ(answer, 7L) << "the procedure answers the fallback";
  EXPECT_TRUE(guard.holdsException());
  // A second failure before the loop is back keeps the first, the cause.
  guard.run(7L, []() -> long { throw std::runtime_error("later"); });
  EXPECT_THROW(guard.rethrow(), std::bad_alloc);
  EXPECT_FALSE(guard.holdsException());
  guard.rethrow();  // thrown once only
}

}  // namespace
}  // namespace platform::win32
