# The resources of corvuline.exe (icon, manifest, version information), made from
# app/windows/corvuline.rc.in and corvuline.manifest.in.
set(CORVULINE_VENDOR "The Corvuline developers")
set(CORVULINE_DESCRIPTION "Corvuline repair diagrams and test points")

include(${CMAKE_CURRENT_LIST_DIR}/EscapeText.cmake)

# Sets <out> to <text> written as the inside of a resource-script string literal, so that the
# resource compiler reads back exactly <text> (escape_text, cmake/EscapeText.cmake).
function(corvuline_rc_string out text)
  escape_text(escaped RC "${text}")
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()

# Writes <rc_file> and the manifest beside it from the templates in <template_dir>, with the
# project's version and the build-time texts (cmake/Settings.cmake), and the icon <icon>.
function(corvuline_write_resource_script template_dir rc_file icon)
  get_filename_component(folder "${rc_file}" DIRECTORY)
  set(manifest "${folder}/corvuline.exe.manifest")
  set(CORVULINE_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  set(CORVULINE_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
  configure_file("${template_dir}/corvuline.manifest.in" "${manifest}" @ONLY)

  corvuline_rc_string(CORVULINE_RC_ICON "${icon}")
  corvuline_rc_string(CORVULINE_RC_MANIFEST "${manifest}")
  corvuline_rc_string(CORVULINE_RC_VENDOR "${CORVULINE_VENDOR}")
  corvuline_rc_string(CORVULINE_RC_DESCRIPTION "${CORVULINE_DESCRIPTION}")
  corvuline_rc_string(CORVULINE_RC_COMMENTS "Forum: ${CORVULINE_FORUM_ADDRESS}")
  corvuline_rc_string(CORVULINE_RC_FORUM_ADDRESS "${CORVULINE_FORUM_ADDRESS}")
  corvuline_rc_string(CORVULINE_RC_TEAM_ADDRESS "${CORVULINE_TEAM_ADDRESS}")
  corvuline_rc_string(CORVULINE_RC_CREDIT_TEAM "${CORVULINE_CREDIT_TEAM}")
  corvuline_rc_string(CORVULINE_RC_CREDIT_NAMES "${CORVULINE_CREDIT_NAMES}")
  configure_file("${template_dir}/corvuline.rc.in" "${rc_file}" @ONLY)
endfunction()
