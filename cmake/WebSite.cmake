# corvuline_web_site_copies(<target> <name> <file>...)
#
# Copies each file into the site folder `site` whenever it changes, through the target
# <target>_<name>, which <target> depends on.
function(corvuline_web_site_copies target name)
  set(copies "")
  foreach(file IN LISTS ARGN)
    get_filename_component(file_name "${file}" NAME)
    add_custom_command(OUTPUT "${site}/${file_name}"
                       COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${site}/${file_name}"
                       DEPENDS "${file}" VERBATIM)
    list(APPEND copies "${site}/${file_name}")
  endforeach()
  add_custom_target(${target}_${name} DEPENDS ${copies})
  add_dependencies(${target} ${target}_${name})
endfunction()

# corvuline_web_site(<target>)
#
# Makes the web build's program the site folder <build>/site/: <target>'s corvuline.js and
# corvuline.wasm (emcc writes no page of its own), the page app/web/index.html, its start-up
# script and the desktop the adapter draws on (platform/web/page/). The page holds no inline
# script or style, so that a Content-Security-Policy can allow the site's own files only.
function(corvuline_web_site target)
  set(site "${CORVULINE_WEB_SITE}")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${site}" OUTPUT_NAME corvuline)
  # Pictures are decoded as they are first shown, so the module's memory grows as they are.
  # The nested loops of modal windows unwind through the Asyncify stack, which gets room for them.
  # Emscripten's small allocator: the start makes a few thousand allocations, enough for the
  # browser to recompile dlmalloc's large function with its optimising compiler while the program
  # starts, which on two cores took the first frame some 20 ms later (docs/web.md, Measures).
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
    -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=0 -sFILESYSTEM=0 -sMALLOC=emmalloc)
  corvuline_web_site_copies(${target} site_page
    "${PROJECT_SOURCE_DIR}/app/web/index.html"
    "${PROJECT_SOURCE_DIR}/app/web/start.js"
    "${PROJECT_SOURCE_DIR}/platform/web/page/site-files.js"
    "${PROJECT_SOURCE_DIR}/platform/web/page/desktop.css"
    "${PROJECT_SOURCE_DIR}/platform/web/page/desktop.js")
  include(${PROJECT_SOURCE_DIR}/cmake/WebApp.cmake)  # installable, offline, screen readers
endfunction()
