# Installation tree and Debian package. The program finds its data next to its executable, so both
# go together under lib/valmorette; a link to it goes where commands are looked for. The desktop
# entry, the icons, the AppStream metadata and the manual page go where the desktop and man look.
set(VALMORETTE_ID fr.valmorette.Valmorette)
set(VALMORETTE_DOSSIER_JEU lib/valmorette)

install(TARGETS valmorette RUNTIME DESTINATION ${VALMORETTE_DOSSIER_JEU})
foreach(dossier bin bitmaps Sons txt aide donnes)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/${dossier} DESTINATION ${VALMORETTE_DOSSIER_JEU})
endforeach()
# Debian keeps games in games/, which is on the path under /usr and /usr/local; a user's prefix
# such as ~/.local has only bin/ on it.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\" OR CMAKE_INSTALL_PREFIX STREQUAL \"/usr/local\")
    set(dossier games)
  else()
    set(dossier bin)
  endif()
  set(lien \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dossier}/valmorette\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dossier}\")
  file(REMOVE \"\${lien}\")
  file(CREATE_LINK ../${VALMORETTE_DOSSIER_JEU}/valmorette \"\${lien}\" SYMBOLIC)
  message(STATUS \"Installing: \${lien} -> ../${VALMORETTE_DOSSIER_JEU}/valmorette\")
")

# Debian wants the manual page and the changelog compressed, without a time stamp in them.
foreach(fichier valmorette.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/paquet/${fichier}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/bureau/${fichier} ${CMAKE_BINARY_DIR}/paquet/${fichier}
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/paquet/${fichier}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/bureau/${fichier}
    VERBATIM)
endforeach()
add_custom_target(valmorette_paquet ALL DEPENDS ${CMAKE_BINARY_DIR}/paquet/valmorette.6.gz ${CMAKE_BINARY_DIR}/paquet/changelog.gz)
# The game speaks French only: its page is the default one, and the French one.
install(FILES ${CMAKE_BINARY_DIR}/paquet/valmorette.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_BINARY_DIR}/paquet/valmorette.6.gz DESTINATION share/man/fr/man6)
install(FILES ${CMAKE_BINARY_DIR}/paquet/changelog.gz ${CMAKE_SOURCE_DIR}/data/bureau/copyright
        DESTINATION share/doc/valmorette)

install(FILES ${CMAKE_SOURCE_DIR}/data/bureau/${VALMORETTE_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/bureau/${VALMORETTE_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(taille 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_BINARY_DIR}/icones/${taille}x${taille}/valmorette.png
          DESTINATION share/icons/hicolor/${taille}x${taille}/apps RENAME ${VALMORETTE_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME valmorette)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Valmorette")
set(CPACK_PACKAGE_CONTACT "Équipe Valmorette <equipe@valmorette.fr>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience card games (réussites) in French")
# Lines of the long description stay within 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Valmorette is a collection of 106 patience card games in French: classic games,\nSpider games, pyramids, free cells, memory games and sums, played with the\npointer or the keyboard, with hints, undo, favourites, scores, statistics and\na journey across a map of countries.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://valmorette.fr/")
# The libraries the executable links are found by dpkg-shlibdeps; the font is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font and sound libraries are opened at run time, so the shared-library scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0")
# The desktop's file chooser imports personal pictures; without it the game says so and goes on.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
include(CPack)
