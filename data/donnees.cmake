# Lays the texts, the help, the level files and the list of proven deals out in the build folder, which is the installation
# tree. Every game is committed once, in its family folder; the default category "Tous les jeux"
# receives a copy of each at build time. Run with -P, this same file does the copying.

set(VALMORETTE_CATEGORIE_DEFAUT "Tous les jeux")

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: SOURCE = data folder, DESTINATION = build folder.
  if(NOT IS_DIRECTORY "${SOURCE}/bin" OR NOT IS_DIRECTORY "${DESTINATION}")
    message(FATAL_ERROR "usage : cmake -DSOURCE=<dossier data> -DDESTINATION=<dossier de construction> -P donnees.cmake")
  endif()
  # A renamed or removed game must not linger in the installed library.
  file(REMOVE_RECURSE "${DESTINATION}/bin")
  foreach(dossier txt aide bin donnes)
    if(IS_DIRECTORY "${SOURCE}/${dossier}")
      file(COPY "${SOURCE}/${dossier}" DESTINATION "${DESTINATION}")
    endif()
  endforeach()
  file(GLOB categories LIST_DIRECTORIES true RELATIVE "${SOURCE}/bin" "${SOURCE}/bin/*")
  foreach(categorie IN LISTS categories)
    # The journeys are not games of the library.
    if(categorie STREQUAL "AAAVOYAGE" OR NOT IS_DIRECTORY "${SOURCE}/bin/${categorie}")
      continue()
    endif()
    file(GLOB niveaux "${SOURCE}/bin/${categorie}/*.qdr")
    if(niveaux)
      file(COPY ${niveaux} DESTINATION "${DESTINATION}/bin/${VALMORETTE_CATEGORIE_DEFAUT}")
    endif()
  endforeach()
  return()
endif()

file(GLOB_RECURSE VALMORETTE_FICHIERS_DONNEES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/bin/*
  ${CMAKE_SOURCE_DIR}/data/txt/*
  ${CMAKE_SOURCE_DIR}/data/aide/*
  ${CMAKE_SOURCE_DIR}/data/donnes/*)
set(VALMORETTE_TEMOIN_DONNEES ${CMAKE_BINARY_DIR}/donnees.stamp)
add_custom_command(
  OUTPUT ${VALMORETTE_TEMOIN_DONNEES}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/data -DDESTINATION=${CMAKE_BINARY_DIR}
          -P ${CMAKE_SOURCE_DIR}/data/donnees.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${VALMORETTE_TEMOIN_DONNEES}
  DEPENDS ${VALMORETTE_FICHIERS_DONNEES} ${CMAKE_SOURCE_DIR}/data/donnees.cmake
  COMMENT "Copie des textes, de l'aide et des niveaux dans le dossier de construction"
  VERBATIM)
add_custom_target(valmorette_donnees ALL DEPENDS ${VALMORETTE_TEMOIN_DONNEES})
if(TARGET valmorette_assets)
  add_dependencies(valmorette_assets valmorette_donnees)
endif()
add_dependencies(valmorette valmorette_donnees)

include(${CMAKE_SOURCE_DIR}/tools/verifie_niveaux/verifie.cmake)
