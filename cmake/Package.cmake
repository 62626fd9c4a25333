# `cpack -G DEB` (or the `package` target) makes corvuline_<version>_<arch>.deb from the install
# rules of cmake/Install.cmake. Its library dependencies come from dpkg-shlibdeps; the desktop
# menu and the icon cache are refreshed by the file triggers of desktop-file-utils and
# hicolor-icon-theme, so the package has no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvuline)
set(CPACK_PACKAGE_VENDOR "The Corvuline developers")
set(CPACK_PACKAGE_CONTACT "The Corvuline developers <developers@corvuline.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://corvuline.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[repair diagrams and test points for mobile handsets
Corvuline is a picture viewer for mobile-handset repair technicians. One
program carries all of its content:
 * 60 repair diagrams, each a handset's circuit board with the parts and
   paths of one repair marked and labelled, picked from three pages of topics;
 * 14 test-point photographs that show where to put the DATA, CLK and GND
   probes of a service interface on each model.
It needs no files, no network and no set-up.]=])

include(CPack)
