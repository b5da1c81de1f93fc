# Install layout: the programs in bin/, the shipped data in share/tavrisk/ (an installed
# program finds it there and keeps its data home per user), a desktop entry and an icon.
# CPack makes a Debian package of the same layout.
include(GNUInstallDirs)

install(TARGETS tavrisk-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tavrisk)
  install(TARGETS tavrisk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tavrisk)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tavrisk.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tavrisk.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tavrisk.1 ${CMAKE_SOURCE_DIR}/packaging/tavrisk-cli.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrisk)
set(CPACK_PACKAGE_VENDOR "Tavrisk")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Submits an application's listing to download sites (form post, FTP upload, e-mail)")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tavrisk)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tavrisk developers <tavrisk@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debug information stays in the build; the package carries stripped programs.
set(CPACK_STRIP_FILES ON)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
