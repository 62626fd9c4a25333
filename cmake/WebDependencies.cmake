# The web build links libjpeg-turbo and FreeType compiled to WebAssembly from Debian's source
# packages by scripts/web-deps.sh into CORVULINE_WEB_DEPS (once; later configures find them
# there).
set(CORVULINE_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps" CACHE PATH
    "Where scripts/web-deps.sh puts the WebAssembly libjpeg-turbo and FreeType")
# A folder built by an earlier recipe (the scripts changed since) is built again.
file(SHA256 "${PROJECT_SOURCE_DIR}/scripts/web-deps.sh" web_deps_recipe)
file(SHA256 "${PROJECT_SOURCE_DIR}/scripts/debian-source-deps.sh" web_deps_shared_recipe)
string(APPEND web_deps_recipe " ${web_deps_shared_recipe}")
set(web_deps_built_recipe "")
if(EXISTS "${CORVULINE_WEB_DEPS}/recipe")
  file(READ "${CORVULINE_WEB_DEPS}/recipe" web_deps_built_recipe)
endif()
if(NOT EXISTS "${CORVULINE_WEB_DEPS}/built" OR NOT web_deps_built_recipe STREQUAL web_deps_recipe)
  file(REMOVE "${CORVULINE_WEB_DEPS}/built")
  execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/web-deps.sh" "${CORVULINE_WEB_DEPS}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "scripts/web-deps.sh could not build the WebAssembly libraries")
  endif()
  file(WRITE "${CORVULINE_WEB_DEPS}/recipe" "${web_deps_recipe}")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${CORVULINE_WEB_DEPS}")

# Every function of the two C libraries, by name: none of them ever waits for the page (they call
# back only into their own code and the allocator), so the wait's unwinding (Asyncify) leaves
# them as they are, which keeps the download small. Names the program does not use are reported
# by the linker and of no harm; cmake/web_link_quietly.sh keeps those reports out of the build's log.
find_program(CORVULINE_EMNM emnm REQUIRED)
execute_process(
  COMMAND "${CORVULINE_EMNM}" --defined-only "${CORVULINE_WEB_DEPS}/lib/libjpeg.a"
          "${CORVULINE_WEB_DEPS}/lib/libfreetype.a"
  OUTPUT_VARIABLE web_deps_symbols ERROR_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "emnm could not list the functions of the WebAssembly libraries")
endif()
string(REGEX MATCHALL "[0-9a-f]+ [Tt] [A-Za-z0-9_.$]+" web_deps_functions "${web_deps_symbols}")
list(TRANSFORM web_deps_functions REPLACE "^[0-9a-f]+ [Tt] " "")
list(REMOVE_DUPLICATES web_deps_functions)
# The C++ runtime's allocation never waits either: it calls through a pointer only to a new-handler,
# and the program sets none. Without this, every function that allocates would be unwound too.
list(APPEND web_deps_functions "operator new(unsigned long)" "operator new[](unsigned long)")
list(JOIN web_deps_functions "\n" web_deps_functions)
set(CORVULINE_WEB_LIBRARY_FUNCTIONS "${CMAKE_BINARY_DIR}/library-functions.txt")
file(WRITE "${CORVULINE_WEB_LIBRARY_FUNCTIONS}" "${web_deps_functions}\n")
