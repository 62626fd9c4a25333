# Makes the web build's site an installable app that works offline. Included by
# corvuline_web_site (WebSite.cmake), where `target` is the program and `site` its site folder:
# adds the web app manifest and its icons (drawn from the project's emblem with Pillow), and the
# service worker itself, written last from the digests of every other file of the site
# (web/make_service_worker.py). The script that registers the worker and the mirror of the
# windows' controls for screen readers come in corvuline.js (corvuline_web_program). The target
# corvuline_web_app makes all of it; the web build preset builds it.
find_program(CORVULINE_WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)  # Debian's, with Pillow
find_program(CORVULINE_WEB_PYTHON python3 REQUIRED)

set(web_app_source "${PROJECT_SOURCE_DIR}/web")
set(web_app_icons "${site}/icon-192.png" "${site}/icon-512.png" "${site}/icon-maskable-512.png")
add_custom_command(
  OUTPUT ${web_app_icons}
  COMMAND "${CORVULINE_WEB_PYTHON}" "${web_app_source}/make_icons.py" "${PROJECT_SOURCE_DIR}/assets"
          "${web_app_source}/manifest.webmanifest" "${site}"
  DEPENDS "${web_app_source}/make_icons.py" "${web_app_source}/manifest.webmanifest"
          "${PROJECT_SOURCE_DIR}/assets/generator/desktop_icon.py"
          "${PROJECT_SOURCE_DIR}/assets/generator/emblem.py"
  COMMENT "Drawing the web app's icons" VERBATIM)
add_custom_target(${target}_web_app_icons DEPENDS ${web_app_icons})
add_dependencies(${target} ${target}_web_app_icons)
corvuline_web_site_copies(${target} web_app_files "${web_app_source}/manifest.webmanifest")

# Runs at every build, after the program and every page file are in place: any file that changed
# gives the site a new version.
add_custom_target(corvuline_web_app
  COMMAND "${CORVULINE_WEB_PYTHON}" "${web_app_source}/make_service_worker.py"
          "${web_app_source}/service-worker.js" "${site}"
  DEPENDS "${web_app_source}/make_service_worker.py" "${web_app_source}/service-worker.js"
  COMMENT "Writing the service worker for the site's files" VERBATIM)
add_dependencies(corvuline_web_app ${target} ${target}_in_folder)
