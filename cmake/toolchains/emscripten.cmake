# The web build: Emscripten's own toolchain file, found beside the emcc on the PATH (Debian's
# emscripten package, or an emsdk), so the preset names no folder of any machine.
find_program(CORVULINE_EMCC emcc)
if(NOT CORVULINE_EMCC)
  message(FATAL_ERROR "emcc not found: install Emscripten (Debian: apt install emscripten)")
endif()
get_filename_component(corvuline_emcc_real "${CORVULINE_EMCC}" REALPATH)
get_filename_component(corvuline_emscripten_root "${corvuline_emcc_real}" DIRECTORY)
include("${corvuline_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")

# The layer reports errors as C++ exceptions and its loop catches them, so catching is on
# (Emscripten leaves it off by default).
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
