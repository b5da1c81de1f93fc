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
# What software centres show of the program (AppStream).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/com.halvenor.tavrisk.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Man pages and the changelog go compressed, as Debian keeps them (gzip -n: no name or time
# in the file, so the same sources give the same package).
find_program(GZIP gzip REQUIRED)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_out})
foreach(source tavrisk.1 tavrisk-cli.1 changelog)
  set(compressed ${packaging_out}/${source}.gz)
  if(source STREQUAL changelog)
    set(compressed ${packaging_out}/changelog.gz)
  endif()
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/${source} > ${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${source} VERBATIM)
  list(APPEND compressed_docs ${compressed})
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${compressed_docs})
install(FILES ${packaging_out}/tavrisk.1.gz ${packaging_out}/tavrisk-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${packaging_out}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavrisk)

# The shells' completion scripts, as the built program prints them, where each shell looks.
set(completion_out ${CMAKE_BINARY_DIR}/completion)
file(MAKE_DIRECTORY ${completion_out})
foreach(shell bash zsh fish)
  add_custom_command(OUTPUT ${completion_out}/tavrisk-cli.${shell}
    COMMAND tavrisk-cli completion ${shell} > ${completion_out}/tavrisk-cli.${shell}
    DEPENDS tavrisk-cli VERBATIM)
  list(APPEND completion_scripts ${completion_out}/tavrisk-cli.${shell})
endforeach()
add_custom_target(completion_scripts ALL DEPENDS ${completion_scripts})
install(FILES ${completion_out}/tavrisk-cli.bash RENAME tavrisk-cli
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${completion_out}/tavrisk-cli.zsh RENAME _tavrisk-cli
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${completion_out}/tavrisk-cli.fish RENAME tavrisk-cli.fish
  DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrisk)
set(CPACK_PACKAGE_VENDOR "Tavrisk")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "submits software listings to download sites")
# The long description in lines of at most 80 characters, as the package's control file
# shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tavrisk keeps a software author's company and application profiles and a"
  "catalogue of download sites, each described by a site engine (switches, field"
  "translations, category lists and scripts with %VARIABLE%s). In one run it"
  "submits the chosen application to every site marked to post, by HTTP form"
  "post, FTP upload of the zipped archive and e-mail with attachments, books the"
  "result per site and writes HTML reports."
  "."
  "The package holds the Qt desktop program tavrisk and the command-line program"
  "tavrisk-cli, which does the same work without a display.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tavrisk)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tavrisk developers <tavrisk@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debug information stays in the build; the package carries stripped programs.
set(CPACK_STRIP_FILES ON)
# Qt's own catalogues translate the standard buttons and dialogs; the program's own are built in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The window's icon is drawn from its SVG by Qt's plug-in, which no library link names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
