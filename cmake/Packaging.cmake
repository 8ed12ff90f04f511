# `cpack -G DEB` in the build folder makes fennick_<version>_<arch>.deb from
# the install rules. The libraries come from dpkg-shlibdeps; Qt's platform
# plugins are loaded at run time, so no library names them.
set(CPACK_PACKAGE_NAME fennick)
set(CPACK_PACKAGE_VENDOR "Fennick developers")
set(CPACK_PACKAGE_CONTACT "Fennick developers <maintainers@users.noreply.c-seed-227084fc.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop editor for Torvane skins")
set(CPACK_PACKAGE_DESCRIPTION
  "Fennick shows each screen and dialog of a Torvane skin at its real pixel size; objects are dragged, resized and nudged, and caption fonts and colours are changed for one object, a screen or the whole skin. The companion command fennick-skin checks, lists, renders and changes skins from scripts, without a display.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY fennick)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")

include(CPack)
