# The web build links libjpeg-turbo and FreeType compiled to WebAssembly from Debian's source
# packages by scripts/web-deps.sh into CORVULINE_WEB_DEPS (once; later configures find them
# there).
set(CORVULINE_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps" CACHE PATH
    "Where scripts/web-deps.sh puts the WebAssembly libjpeg-turbo and FreeType")
if(NOT EXISTS "${CORVULINE_WEB_DEPS}/built")
  execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/web-deps.sh" "${CORVULINE_WEB_DEPS}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "scripts/web-deps.sh could not build the WebAssembly libraries")
  endif()
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${CORVULINE_WEB_DEPS}")
