# Unit and end-to-end tests: every tests/*.cpp joins one GoogleTest program.
find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
add_executable(valmorette_tests ${TEST_SOURCES})
target_link_libraries(valmorette_tests PRIVATE valmorette_game GTest::gtest GTest::gtest_main)
target_compile_definitions(valmorette_tests PRIVATE
  VALMORETTE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  VALMORETTE_BUILD_DIR="${CMAKE_BINARY_DIR}")
if(TARGET valmorette_assets)
  add_dependencies(valmorette_tests valmorette_assets)
endif()
# Some tests run the program itself (command line, single instance, window under Xvfb).
add_dependencies(valmorette_tests valmorette)
gtest_discover_tests(valmorette_tests
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  TEST_FILTER "-FenetreSousX.*:DonneCherchee.LesDonnesDonneesSontGagneesParLeSolveur"
  # The test program sets its own environment (tests/environnement_tests.cpp): properties given
  # here would keep only their first variable.
  PROPERTIES LABELS unit
  DISCOVERY_TIMEOUT 60)
# The tests of the real window each start a virtual X server and the program with its timings:
# one at a time, so that two of them never starve each other of the machine's cores. They are the
# longest tests: a high cost starts them first, so the short ones fill the other cores beside them
# instead of leaving these to run alone at the end.
gtest_discover_tests(valmorette_tests
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  TEST_FILTER "FenetreSousX.*"
  PROPERTIES LABELS unit RESOURCE_LOCK serveur_x COST 1000
  DISCOVERY_TIMEOUT 60)

# The replay of given deals is a long solver run: it is not a unit test, so that a sanitizer run
# of the unit tests (minutes more under the checks) can leave it out.
add_test(NAME donnes_gagnables
  COMMAND valmorette_tests --gtest_filter=DonneCherchee.LesDonnesDonneesSontGagneesParLeSolveur
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(donnes_gagnables PROPERTIES LABELS donnes TIMEOUT 900)

# The level library and its checker (normally brought in by the tools), whose checks the tests
# share; the whole library is then played by the checker as a test of its own.
if(NOT TARGET valmorette_donnees)
  include(${CMAKE_SOURCE_DIR}/data/donnees.cmake)
endif()
target_link_libraries(valmorette_tests PRIVATE valmorette_verification)
add_dependencies(valmorette_tests valmorette_donnees)
# Two halves, one game in two each, so that the longest check shares the machine's cores.
foreach(tranche 1 2)
  add_test(NAME niveaux_${tranche}
    COMMAND valmorette_verifie_niveaux --graines 5 --noeuds 12000 --tranche ${tranche}/2 ${CMAKE_BINARY_DIR}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(niveaux_${tranche} PROPERTIES LABELS niveaux TIMEOUT 900 COST 1000
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()

# The layer check itself: it passes on this tree and refuses an include that points up.
add_test(NAME couches COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DTRAVAIL=${CMAKE_BINARY_DIR}
  -P ${CMAKE_SOURCE_DIR}/tests/couches_test.cmake)
set_tests_properties(couches PROPERTIES LABELS unit)

# Installation into a prefix and the Debian package, each run from where a player gets it.
add_test(NAME paquet COMMAND bash ${CMAKE_SOURCE_DIR}/tests/paquet.sh ${CMAKE_BINARY_DIR})
set_tests_properties(paquet PROPERTIES LABELS paquet TIMEOUT 600 ENVIRONMENT "SDL_VIDEODRIVER=dummy")

# The winning bot over the whole library (valmorette_robot_stress --graines 13 for a thousand
# deals); ctest plays one deal of every game with a small planning budget.
add_executable(valmorette_robot_stress ${CMAKE_SOURCE_DIR}/tests/stress/robot_stress.cpp ${CMAKE_SOURCE_DIR}/tests/robot.cpp)
target_link_libraries(valmorette_robot_stress PRIVATE valmorette_game)
add_dependencies(valmorette_robot_stress valmorette_donnees valmorette_assets)
add_test(NAME robot_stress COMMAND valmorette_robot_stress --graines 1 --noeuds 3000 ${CMAKE_BINARY_DIR}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(robot_stress PROPERTIES LABELS stress TIMEOUT 600
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# The monkey plays the whole program for a while (valmorette_singe --images 1000000 for a long run).
if(TARGET valmorette_singe)
  add_test(NAME singe COMMAND valmorette_singe --graine 20261213 --images 30000
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(singe PROPERTIES LABELS singe TIMEOUT 600)
endif()
