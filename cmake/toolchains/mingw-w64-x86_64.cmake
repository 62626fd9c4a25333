# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64):
#   cmake --preset windows        (or -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CORVULINE_MINGW_TRIPLE x86_64-w64-mingw32)
# The win32-thread compilers: the program has one thread, and they need no winpthread DLL.
set(CMAKE_C_COMPILER ${CORVULINE_MINGW_TRIPLE}-gcc-win32)
set(CMAKE_CXX_COMPILER ${CORVULINE_MINGW_TRIPLE}-g++-win32)
set(CMAKE_RC_COMPILER ${CORVULINE_MINGW_TRIPLE}-windres)
set(CMAKE_ASM_COMPILER ${CORVULINE_MINGW_TRIPLE}-gcc-win32)

# Headers and libraries come from the mingw-w64 tree (and the folders the build adds to
# CMAKE_FIND_ROOT_PATH), programs from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${CORVULINE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine runs the cross-built test programs, when it is there.
find_program(CORVULINE_WINE NAMES wine)
if(CORVULINE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CORVULINE_WINE})
endif()
