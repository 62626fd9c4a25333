# The Windows deliverables, made by `cpack --preset windows` in build/windows:
#   corvuline-<version>-win64-setup.exe  an installer (NSIS): per machine under Program Files, a
#                                        Start-menu shortcut, an Add/Remove Programs entry, /S
#                                        for a silent install and uninstall;
#   corvuline-<version>-win64.zip        the portable corvuline.exe with the licences.
# Both hold the same files: the program and the licences, side by side.
include(${PROJECT_SOURCE_DIR}/cmake/WindowsResources.cmake)  # CORVULINE_VENDOR, _DESCRIPTION

if(TARGET corvuline)
  install(TARGETS corvuline RUNTIME DESTINATION .)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE-sserife.txt
              ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE-LiberationSans.txt
        DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Corvuline)
set(CPACK_PACKAGE_VENDOR "${CORVULINE_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CORVULINE_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://corvuline.example.org/")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Corvuline)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Corvuline)
set(CPACK_PACKAGE_EXECUTABLES corvuline Corvuline)  # the Start-menu shortcut
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The file names differ by generator (see WindowsPackageNames.cmake.in).
set(CPACK_PACKAGE_FILE_NAME corvuline-${PROJECT_VERSION}-win64)
configure_file(${PROJECT_SOURCE_DIR}/cmake/WindowsPackageNames.cmake.in
               ${PROJECT_BINARY_DIR}/WindowsPackageNames.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/WindowsPackageNames.cmake)

# A 64-bit Unicode installer: it installs into the 64-bit Program Files and registry, and runs
# under a 64-bit-only Wine.
set(CPACK_NSIS_DEFINES "Target amd64-unicode
!include \\\"${PROJECT_SOURCE_DIR}/packaging/windows/running_program.nsh\\\"")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME Corvuline)
set(CPACK_NSIS_DISPLAY_NAME Corvuline)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/windows/MAINICON.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/windows/MAINICON.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME corvuline.exe)  # the Add/Remove Programs icon
set(CPACK_NSIS_URL_INFO_ABOUT "${CPACK_PACKAGE_HOMEPAGE_URL}")
set(CPACK_NSIS_CONTACT "developers@corvuline.example.org")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(corvuline_uninstall_key
    "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Corvuline")
# The quiet uninstall command and the size go beside the entries CPack's script writes.
# EstimatedSize (KiB) is filled in by WindowsPackageNames.cmake, when the files are known.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "WriteRegStr SHCTX \\\"${corvuline_uninstall_key}\\\" \\\"QuietUninstallString\\\" \\\"$\\\\\\\"$INSTDIR\\\\Uninstall.exe$\\\\\\\" /S\\\"")
# CPack's script removes the program's own registry key, but not its publisher's key above it.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX \\\"Software\\\\${CORVULINE_VENDOR}\\\\Corvuline\\\"
  DeleteRegKey /ifempty SHCTX \\\"Software\\\\${CORVULINE_VENDOR}\\\"")

# CPack's own NSIS script with one step first in .onInit and un.onInit: wait until Corvuline
# is closed (packaging/windows/running_program.nsh), before the installer runs the old
# uninstaller and before the uninstaller removes anything. CPack takes the script from
# CPACK_MODULE_PATH before its own.
set(corvuline_nsis_template "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in")
file(READ "${corvuline_nsis_template}" corvuline_nsis_script)
foreach(callback_and_call ".onInit>CorvulineWaitUntilClosed"
                          "un.onInit>un.CorvulineWaitUntilClosed")
  string(REPLACE ">" ";" callback_and_call "${callback_and_call}")
  list(GET callback_and_call 0 callback)
  list(GET callback_and_call 1 call)
  string(FIND "${corvuline_nsis_script}" "Function ${callback}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "No \"Function ${callback}\" in ${corvuline_nsis_template}")
  endif()
  string(REPLACE "Function ${callback}\n" "Function ${callback}\n  Call ${call}\n"
         corvuline_nsis_script "${corvuline_nsis_script}")
endforeach()
file(WRITE "${PROJECT_BINARY_DIR}/nsis/NSIS.template.in" "${corvuline_nsis_script}")
set(CPACK_MODULE_PATH "${PROJECT_BINARY_DIR}/nsis" ${CMAKE_MODULE_PATH})

include(CPack)
