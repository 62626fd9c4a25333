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

# corvuline_web_program(<target> <folder>)
#
# Puts the program <target>, built with Emscripten, into <folder> as the page loads it:
# corvuline.wasm, and corvuline.js, the page's own scripts and emcc's loader in one file. One
# script rather than five: before the program starts, each file of the page is a round trip
# through the service worker, and on two cores the four more took the first frame some 15 to 30 ms
# later (docs/web.md, Measures). The target <target>_in_folder makes them.
function(corvuline_web_program target folder)
  # The page's own scripts, run in this order before the module's loader: the desktop the adapter
  # draws on, the module's settings, the mirror of the windows for screen readers, the service
  # worker's registration.
  set(scripts
    "${PROJECT_SOURCE_DIR}/platform/web/page/desktop.js"
    "${PROJECT_SOURCE_DIR}/app/web/start.js"
    "${PROJECT_SOURCE_DIR}/platform/web/page/accessibility.js"
    "${PROJECT_SOURCE_DIR}/web/register-service-worker.js")
  set(module "${CMAKE_CURRENT_BINARY_DIR}/${target}_module")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${module}" OUTPUT_NAME corvuline)
  set(concatenate "${PROJECT_SOURCE_DIR}/cmake/concatenate_files.cmake")
  add_custom_command(
    OUTPUT "${folder}/corvuline.js" "${folder}/corvuline.wasm"
    COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${folder}/corvuline.js"
            "-DPARTS=${scripts};${module}/corvuline.js" -P "${concatenate}"
    COMMAND ${CMAKE_COMMAND} -E copy "${module}/corvuline.wasm" "${folder}/corvuline.wasm"
    DEPENDS ${target} ${scripts} "${concatenate}"
    COMMENT "Writing ${target}'s corvuline.js and corvuline.wasm" VERBATIM)
  add_custom_target(${target}_in_folder DEPENDS "${folder}/corvuline.js" "${folder}/corvuline.wasm")
endfunction()

# corvuline_web_site(<target>)
#
# Makes the web build's program the site folder <build>/site/: <target>'s corvuline.js (with the
# page's scripts) and corvuline.wasm (emcc writes no page of its own), the page app/web/index.html,
# its first script and its style. The page holds no inline script or style, so that a
# Content-Security-Policy can allow the site's own files only.
function(corvuline_web_site target)
  set(site "${CORVULINE_WEB_SITE}")
  corvuline_web_program(${target} "${site}")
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
    "${PROJECT_SOURCE_DIR}/platform/web/page/site-files.js"
    "${PROJECT_SOURCE_DIR}/platform/web/page/desktop.css")
  include(${PROJECT_SOURCE_DIR}/cmake/WebApp.cmake)  # installable, offline, screen readers
endfunction()
