# libFuzzer targets, built only with clang (-DCMAKE_CXX_COMPILER=clang++); see fuzz/README.md.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_executable(valmorette_fuzz_niveau ${CMAKE_SOURCE_DIR}/fuzz/niveau_fuzz.cpp)
  target_compile_options(valmorette_fuzz_niveau PRIVATE -fsanitize=fuzzer)
  target_link_options(valmorette_fuzz_niveau PRIVATE -fsanitize=fuzzer)
  target_link_libraries(valmorette_fuzz_niveau PRIVATE valmorette_game)
endif()
