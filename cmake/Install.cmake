# What `cmake --install` puts where (GNU layout; DESTDIR works): the program, its desktop entry,
# AppStream metadata, icons, manual page, and the copyright and licences of what it embeds.
include(GNUInstallDirs)

set(CORVULINE_APP_ID org.corvuline.Corvuline)
set(CORVULINE_ICON_SIZES 16 24 32 48 64 128 256)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_build_dir ${PROJECT_BINARY_DIR}/packaging)
find_program(CORVULINE_GZIP gzip REQUIRED)

# Compresses a file the way Debian wants it: best compression, no name or time stamp inside.
# Done at configure time, as the inputs are known then.
function(corvuline_gzip input output)
  execute_process(COMMAND ${CORVULINE_GZIP} -9 -n -c ${input} OUTPUT_FILE ${output}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${input} failed")
  endif()
endfunction()

# The manual page shows this build's texts, written so that troff prints them as they are.
foreach(setting FORUM_ADDRESS TEAM_ADDRESS CREDIT_TEAM CREDIT_NAMES)
  escape_text(MAN_${setting} ROFF "${CORVULINE_${setting}}")
endforeach()
configure_file(${packaging_dir}/corvuline.1.in ${packaging_build_dir}/corvuline.1 @ONLY)
corvuline_gzip(${packaging_build_dir}/corvuline.1 ${packaging_build_dir}/corvuline.1.gz)
corvuline_gzip(${packaging_dir}/changelog ${packaging_build_dir}/changelog.gz)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging_dir}/changelog)

install(TARGETS corvuline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging_dir}/${CORVULINE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/${CORVULINE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS CORVULINE_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/${size}x${size}/${CORVULINE_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/scalable/${CORVULINE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging_build_dir}/corvuline.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_dir}/copyright ${packaging_build_dir}/changelog.gz
              ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE-sserife.txt
              ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE-LiberationSans.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
