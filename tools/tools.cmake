# Our asset generator, run by every build: it lays the pictures and sounds of the installation tree out
# next to the executable (data/donnees.cmake copies the texts and level files).
file(GLOB GENERE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/genere/*.cpp)
add_executable(valmorette_genere ${GENERE_SOURCES})
target_link_libraries(valmorette_genere PRIVATE valmorette_platform)

set(VALMORETTE_PAYS ${CMAKE_SOURCE_DIR}/data/txt/voyage.dta)
set(VALMORETTE_ASSETS_TEMOIN ${CMAKE_BINARY_DIR}/valmorette_assets.stamp)
# A few of the written files stand for the whole tree, so that a deleted tree is written again.
add_custom_command(
  OUTPUT ${VALMORETTE_ASSETS_TEMOIN}
         ${CMAKE_BINARY_DIR}/bitmaps/cards/1.bmp
         ${CMAKE_BINARY_DIR}/bitmaps/Fenetres/fenetre.jpg
         ${CMAKE_BINARY_DIR}/Sons/0.wav
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:valmorette_genere> ${CMAKE_BINARY_DIR} ${VALMORETTE_PAYS}
  COMMAND ${CMAKE_COMMAND} -E touch ${VALMORETTE_ASSETS_TEMOIN}
  DEPENDS valmorette_genere ${VALMORETTE_PAYS}
  COMMENT "Generating the pictures and sounds of the installation tree"
  VERBATIM)
add_custom_target(valmorette_assets ALL DEPENDS ${VALMORETTE_ASSETS_TEMOIN})
add_dependencies(valmorette valmorette_assets)

include(${CMAKE_SOURCE_DIR}/data/donnees.cmake OPTIONAL)

# Takes the README's pictures with the game itself (run by hand: valmorette_captures <build> docs/images).
add_executable(valmorette_captures ${CMAKE_SOURCE_DIR}/tools/captures/main.cpp ${CMAKE_SOURCE_DIR}/tools/genere/png.cpp)
target_link_libraries(valmorette_captures PRIVATE valmorette_game)

# The monkey: the whole program under random events (valmorette_singe --graine N --images N).
add_executable(valmorette_singe ${CMAKE_SOURCE_DIR}/tools/singe/main.cpp)
target_link_libraries(valmorette_singe PRIVATE valmorette_game)
add_dependencies(valmorette_singe valmorette_assets)
