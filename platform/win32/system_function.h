#pragma once

#include <windows.h>

namespace platform::win32 {

// A function of `module` by its name, null where this Windows has none.
template <class Function>
Function lookUp(HMODULE module, const char* name) {
  // Through void*: GetProcAddress gives every function one type.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace platform::win32
