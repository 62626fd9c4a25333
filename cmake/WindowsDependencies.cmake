# The Windows build links libjpeg-turbo and FreeType statically, built for Windows from Debian's
# source packages by scripts/windows-deps.sh into CORVULINE_WINDOWS_DEPS (once; later configures
# find them there), and the C and C++ runtimes statically, so that corvuline.exe needs no DLL
# beside it.
set(CORVULINE_WINDOWS_DEPS "${PROJECT_SOURCE_DIR}/build/windows-deps" CACHE PATH
    "Where scripts/windows-deps.sh puts the Windows libjpeg-turbo and FreeType")
if(NOT EXISTS "${CORVULINE_WINDOWS_DEPS}/built")
  execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/windows-deps.sh" "${CORVULINE_WINDOWS_DEPS}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "scripts/windows-deps.sh could not build the Windows libraries")
  endif()
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${CORVULINE_WINDOWS_DEPS}")
add_link_options(-static)
