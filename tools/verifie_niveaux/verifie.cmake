# The level checker: its checks as a library (the tests use them too) and the command-line tool.
add_library(valmorette_verification STATIC
  ${CMAKE_SOURCE_DIR}/tools/verifie_niveaux/validation.cpp)
target_link_libraries(valmorette_verification PUBLIC valmorette_game)

add_executable(valmorette_verifie_niveaux ${CMAKE_SOURCE_DIR}/tools/verifie_niveaux/main.cpp)
target_link_libraries(valmorette_verifie_niveaux PRIVATE valmorette_verification)
