# libFuzzer targets, built only with clang (-DCMAKE_CXX_COMPILER=clang++); see fuzz/README.md.
# Each reader of outside files has its own target, run briefly by ctest on its seed corpus.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  foreach(cible niveau sauvegarde reglages)
    add_executable(valmorette_fuzz_${cible} ${CMAKE_SOURCE_DIR}/fuzz/${cible}_fuzz.cpp)
    target_compile_options(valmorette_fuzz_${cible} PRIVATE -fsanitize=fuzzer)
    target_link_options(valmorette_fuzz_${cible} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(valmorette_fuzz_${cible} PRIVATE valmorette_game)
  endforeach()
  # The seeds are copied so that the corpus found by a run never lands in the sources.
  foreach(cible sauvegarde reglages)
    add_test(NAME fuzz_${cible}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
        sh -c "rm -rf corpus_${cible} && cp -r ${CMAKE_SOURCE_DIR}/fuzz/corpus/${cible} corpus_${cible} && $<TARGET_FILE:valmorette_fuzz_${cible}> -max_total_time=30 corpus_${cible}"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(fuzz_${cible} PROPERTIES LABELS fuzz TIMEOUT 120)
  endforeach()
endif()
