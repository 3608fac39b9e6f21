# The Debian package: `cpack -G DEB` in the build folder (or the `deb` target).
set(CPACK_PACKAGE_NAME ${brand_id})
set(CPACK_PACKAGE_VENDOR "The ${BRAND_NAME} developers")
set(CPACK_PACKAGE_CONTACT "The ${BRAND_NAME} developers <maintainers@${brand_id}.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Companion for USB document cameras")
set(CPACK_PACKAGE_DESCRIPTION
  "Live picture, annotations, stills, recordings and time lapse from a USB document camera, with the capture library PlexoDLL and its command-line tool plexoctl.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME "${brand_id}_${PROJECT_VERSION}_amd64")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
# Shared-library dependencies come from dpkg-shlibdeps; what is loaded at run time
# (media elements, the Qt platform plug-ins, the mail helper) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, gstreamer1.0-x, gstreamer1.0-alsa, qt6-qpa-plugins, libqt6svg6, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-noto-cjk | fonts-nanum, libcap2-bin")
# udev picks up the camera rules at once, so a camera plugged in before the
# next boot already belongs to the user.
set(package_prefix ${CPACK_PACKAGING_INSTALL_PREFIX})
configure_file(${CMAKE_CURRENT_LIST_DIR}/postinst.in ${CMAKE_CURRENT_BINARY_DIR}/debian/postinst @ONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/debian/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The tests and benchmarks are not part of the package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
