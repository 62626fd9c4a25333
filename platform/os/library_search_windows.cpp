#include <windows.h>

#include "platform/os/library_search.h"

namespace platform {

void restrictLibrarySearch() {
  // Looked up, not imported: Windows 7 has it only with update KB2533623, and the program must
  // start without it.
  using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
  const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
  const auto setDefaultDllDirectories = reinterpret_cast<SetDefaultDllDirectoriesFn>(
      kernel32 ? reinterpret_cast<void*>(GetProcAddress(kernel32, "SetDefaultDllDirectories"))
               : nullptr);
  if (setDefaultDllDirectories != nullptr && setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32))
    return;
  // Without it, at least the current folder leaves the search.
  SetDllDirectoryW(L"");
}

}  // namespace platform
