# cmake -DOUTPUT=<file> -DPARTS=<file;file;...> -P concatenate_files.cmake
#
# Writes the parts one after the other into OUTPUT, each ending with a line break.
set(text "")
foreach(part IN LISTS PARTS)
  file(READ "${part}" content)
  string(APPEND text "${content}")
  if(NOT content MATCHES "\n$")
    string(APPEND text "\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}.part" "${text}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
