# escape_text(<out> <language> <text>)
#
# Sets <out> to <text> written for the inside of a double-quoted string in <language>, so that
# the string holds exactly the bytes of <text> (UTF-8 included) whatever they are:
#   CXX   a C++ string literal: letters, digits, space and . , : - _ @ / as they are, every other
#         byte as a three-digit octal escape (no quote, backslash, "??" or "*/" is left to read).
#   RC    a Windows resource-script string, UTF-8 (#pragma code_page(65001)): a quote doubled,
#         a backslash doubled, newline, carriage return and tab as \n \r \t.
#   NSIS  an NSIS string: $\" for a quote, $$ for a dollar, $\n $\r $\t for newline, carriage
#         return and tab.
#   ROFF  text inside a line of a manual page: a backslash as \e, each newline followed by \&
#         so that no line it starts is read as a request.
# Control characters other than newline, carriage return and tab have no spelling in a resource
# script or an NSIS string; there escape_text stops CMake with an error rather than change the text.
function(escape_text out language text)
  if(language STREQUAL "CXX")
    _escape_text_cxx(escaped "${text}")
  elseif(language STREQUAL "ROFF")
    _escape_text_roff(escaped "${text}")
  elseif(language STREQUAL "RC" OR language STREQUAL "NSIS")
    _escape_text_quoted(escaped ${language} "${text}")
  else()
    message(FATAL_ERROR "escape_text: no language ${language} (CXX, RC, NSIS or ROFF)")
  endif()
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()

function(_escape_text_cxx out text)
  string(HEX "${text}" hex)
  string(LENGTH "${hex}" hex_length)
  set(escaped "")
  set(i 0)
  while(i LESS hex_length)
    string(SUBSTRING "${hex}" ${i} 2 byte_hex)
    math(EXPR byte "0x${byte_hex}")
    if((byte GREATER_EQUAL 48 AND byte LESS_EQUAL 57) OR (byte GREATER_EQUAL 65 AND byte LESS_EQUAL 90)
       OR (byte GREATER_EQUAL 97 AND byte LESS_EQUAL 122) OR byte IN_LIST _escape_text_plain)
      string(ASCII ${byte} character)
      string(APPEND escaped "${character}")
    else()
      math(EXPR d1 "${byte} / 64")
      math(EXPR d2 "(${byte} / 8) % 8")
      math(EXPR d3 "${byte} % 8")
      string(APPEND escaped "\\${d1}${d2}${d3}")
    endif()
    math(EXPR i "${i} + 2")
  endwhile()
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()
# Space . , : - _ @ / written as they are in C++.
set(_escape_text_plain 32 46 44 58 45 95 64 47)

function(_escape_text_roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "\n" "\n\\&" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(_escape_text_quoted out language text)
  string(ASCII 1 2 3 4 5 6 7 8 11 12 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 127
         controls)
  string(REGEX MATCH "[${controls}]" control "${text}")
  if(NOT control STREQUAL "")
    message(FATAL_ERROR "escape_text: a ${language} string cannot hold the control characters of "
                        "\"${text}\"")
  endif()
  if(language STREQUAL "RC")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\"\"" text "${text}")
    set(prefix "\\")
  else()
    string(REPLACE "$" "$$" text "${text}")
    string(REPLACE "\"" "$\\\"" text "${text}")
    set(prefix "$\\")
  endif()
  string(REPLACE "\n" "${prefix}n" text "${text}")
  string(REPLACE "\r" "${prefix}r" text "${text}")
  string(REPLACE "\t" "${prefix}t" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
