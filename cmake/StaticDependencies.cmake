# Start-up time: every shared library the program loads costs the dynamic loader a search, a
# mapping and its relocations, which is a good part of a start that has to be quick. So libjpeg,
# FreeType (with the compression libraries it reads fonts through) and the C++ runtime are linked
# into the executable when their static archives are installed. The X libraries stay shared:
# xkbcommon has no archive and brings libxcb in anyway. It is off by default and on in the release
# preset (./run.sh): a distribution package must use the system's shared libraries instead, so
# that their security updates reach the program.
option(CORVULINE_STATIC_DEPENDENCIES
       "Link libjpeg, FreeType and the C++ runtime statically when their archives exist" OFF)

# Points the imported target at the archive lib<name>.a instead of the shared library, with the
# archives of `dependencies` (library names) after it; leaves it shared when any is missing.
function(corvuline_use_static_archive target name)
  set(archives "")
  foreach(library ${name} ${ARGN})
    find_library(CORVULINE_ARCHIVE_${library} NAMES lib${library}.a)
    if(NOT CORVULINE_ARCHIVE_${library})
      message(STATUS "${target} stays shared: no lib${library}.a")
      return()
    endif()
    list(APPEND archives ${CORVULINE_ARCHIVE_${library}})
  endforeach()
  list(POP_FRONT archives archive)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${archive}")
  foreach(configuration RELEASE DEBUG RELWITHDEBINFO MINSIZEREL)
    get_target_property(location ${target} IMPORTED_LOCATION_${configuration})
    if(location)
      set_target_properties(${target} PROPERTIES IMPORTED_LOCATION_${configuration} "${archive}")
    endif()
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${archives} m)
endfunction()

if(CORVULINE_STATIC_DEPENDENCIES AND NOT CORVULINE_SANITIZE AND NOT CORVULINE_FUZZ)
  corvuline_use_static_archive(JPEG::JPEG jpeg)
  corvuline_use_static_archive(Freetype::Freetype freetype png16 z brotlidec brotlicommon)
  # -O1 lets the linker make smaller hash tables, which makes symbol look-ups at start quicker.
  add_link_options(-static-libstdc++ -static-libgcc LINKER:-O1)
endif()
