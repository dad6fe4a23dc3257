# libFuzzer targets (-DVALMORETTE_FUZZ=ON, clang only); see fuzz/README.md.
# The game and platform libraries are instrumented for coverage as well as the targets, so that
# libFuzzer sees every branch of the readers it feeds. Each reader of outside files has a fast
# target calling it alone; the whole-game target plays a level for depth. ctest runs each briefly
# on a copy of its seeds (label fuzz).
if(NOT VALMORETTE_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VALMORETTE_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
endif()
# Built beside the tests (the test command's sanitizer build), the libraries count edges only:
# the comparison hooks libFuzzer also likes cost a call on every comparison, which the drawing
# tests' pixel loops pay millions of times; the short fuzz runs there do without them.
if(VALMORETTE_TESTS)
  set(VALMORETTE_COUVERTURE_FUZZ -fsanitize-coverage=inline-8bit-counters,pc-table)
else()
  set(VALMORETTE_COUVERTURE_FUZZ -fsanitize=fuzzer-no-link)
endif()
target_compile_options(valmorette_platform PRIVATE ${VALMORETTE_COUVERTURE_FUZZ})
target_compile_options(valmorette_game PRIVATE ${VALMORETTE_COUVERTURE_FUZZ})

enable_testing()
set(VALMORETTE_FUZZ_SECONDES 25 CACHE STRING "Seconds each fuzz target runs under ctest")
# The script ends a run that hangs after secondes + 120; ctest's own limit only backs it up.
math(EXPR VALMORETTE_FUZZ_DELAI "${VALMORETTE_FUZZ_SECONDES} + 180")
set(VALMORETTE_LSAN ${CMAKE_SOURCE_DIR}/tests/fuites.supp)
set(DONNEES ${CMAKE_SOURCE_DIR}/data)
# target, then its seeds: folder and name pattern pairs (pictures and sounds come from the build).
set(VALMORETTE_CIBLES_FUZZ
  "niveau|${DONNEES}/bin|*.qdr"
  "lecture_niveau|${DONNEES}/bin|*.qdr"
  "sauvegarde|${CMAKE_SOURCE_DIR}/fuzz/corpus/sauvegarde|*"
  "reglages|${CMAKE_SOURCE_DIR}/fuzz/corpus/reglages|*"
  "textes|${DONNEES}/txt|Commentaires.dta"
  "voyage|${DONNEES}/txt|voyage.dta"
  "aide|${DONNEES}/aide|*.txt"
  "bmp|${CMAKE_BINARY_DIR}/bitmaps|*.bmp|${CMAKE_SOURCE_DIR}/fuzz/corpus/bmp|*"
  "jpeg|${CMAKE_BINARY_DIR}/bitmaps|*.jpg"
  "png|${CMAKE_SOURCE_DIR}/fuzz/corpus/png|*"
  "wav|${CMAKE_BINARY_DIR}/Sons|*.wav|${CMAKE_SOURCE_DIR}/fuzz/corpus/wav|*"
  "donnes_gagnables|${DONNEES}/donnes|*.txt")
foreach(entree IN LISTS VALMORETTE_CIBLES_FUZZ)
  string(REPLACE "|" ";" champs "${entree}")
  list(GET champs 0 cible)
  list(SUBLIST champs 1 -1 graines)
  add_executable(valmorette_fuzz_${cible} ${CMAKE_SOURCE_DIR}/fuzz/${cible}_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/fuzz/environnement_fuzz.cpp)
  target_compile_options(valmorette_fuzz_${cible} PRIVATE -fsanitize=fuzzer)
  target_link_options(valmorette_fuzz_${cible} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(valmorette_fuzz_${cible} PRIVATE valmorette_game)
  if(TARGET valmorette_assets)
    add_dependencies(valmorette_fuzz_${cible} valmorette_assets)
  endif()
  add_test(NAME fuzz_${cible}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
      LSAN_OPTIONS=suppressions=${VALMORETTE_LSAN}:print_suppressions=0
      sh ${CMAKE_SOURCE_DIR}/fuzz/lance_fuzz.sh $<TARGET_FILE:valmorette_fuzz_${cible}> ${VALMORETTE_FUZZ_SECONDES}
        ${CMAKE_BINARY_DIR}/corpus_${cible} ${graines}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(fuzz_${cible} PROPERTIES LABELS fuzz TIMEOUT ${VALMORETTE_FUZZ_DELAI})
endforeach()
