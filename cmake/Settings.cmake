# Texts shown in the windows, fixed when the program is built.
# Set them with -D, e.g. cmake -DCORVULINE_FORUM_ADDRESS="forum.example.org". Any bytes will do
# (quotes, backslashes, UTF-8): they reach the program as given (escape_text).
include(${CMAKE_CURRENT_LIST_DIR}/EscapeText.cmake)

set(CORVULINE_FORUM_ADDRESS "www.brenmoor-forum.example" CACHE STRING "The maker's forum address")
set(CORVULINE_TEAM_ADDRESS "www.tessaly.example" CACHE STRING "The credited team's web address")
set(CORVULINE_CREDIT_TEAM "Tessaly Service Team" CACHE STRING "The credited team")
set(CORVULINE_CREDIT_NAMES "Arvid Lorn;Mira Sadeko;Tobin Hale;Rafi Quennet;Ilse Varga;Dov Maren"
    CACHE STRING "The six credited persons, top to bottom, separated by semicolons")

# write_settings_header(<header> FORUM_ADDRESS <text> TEAM_ADDRESS <text> CREDIT_TEAM <text>
#                       CREDIT_NAMES <six texts>)
# Writes settings/settings.h.in filled in with the texts as C++ string literals.
function(write_settings_header header)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FORUM_ADDRESS;TEAM_ADDRESS;CREDIT_TEAM" "CREDIT_NAMES")
  list(LENGTH ARG_CREDIT_NAMES credit_count)
  if(NOT credit_count EQUAL 6)
    message(FATAL_ERROR "CORVULINE_CREDIT_NAMES must hold six names separated by semicolons")
  endif()
  escape_text(FORUM_ADDRESS CXX "${ARG_FORUM_ADDRESS}")
  escape_text(TEAM_ADDRESS CXX "${ARG_TEAM_ADDRESS}")
  escape_text(CREDIT_TEAM CXX "${ARG_CREDIT_TEAM}")
  set(CREDIT_NAMES "")
  foreach(name IN LISTS ARG_CREDIT_NAMES)
    escape_text(escaped_name CXX "${name}")
    string(APPEND CREDIT_NAMES "\"${escaped_name}\", ")
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/settings/settings.h.in ${header} @ONLY)
endfunction()
