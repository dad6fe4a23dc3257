# Installation tree and Debian package. The program finds its data next to its executable, so both
# go together under lib/valmorette; bin/valmorette is a link to it. The desktop entry, the icons
# and the AppStream metadata go where the desktop looks for them.
set(VALMORETTE_ID fr.valmorette.Valmorette)
set(VALMORETTE_DOSSIER_JEU lib/valmorette)

install(TARGETS valmorette RUNTIME DESTINATION ${VALMORETTE_DOSSIER_JEU})
foreach(dossier bin bitmaps Sons txt aide donnes)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/${dossier} DESTINATION ${VALMORETTE_DOSSIER_JEU})
endforeach()
install(CODE "
  set(lien \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/valmorette\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(REMOVE \"\${lien}\")
  file(CREATE_LINK ../${VALMORETTE_DOSSIER_JEU}/valmorette \"\${lien}\" SYMBOLIC)
  message(STATUS \"Installing: \${lien} -> ../${VALMORETTE_DOSSIER_JEU}/valmorette\")
")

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
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Valmorette is a collection of patience card games in French: classic games, pyramids,\n free cells, memory games and sums, played with the pointer, with hints, undo, favourites,\n scores and a journey across a map of countries.")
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
