# Benchmarks: every bench/*.cpp joins one Google Benchmark program.
find_package(benchmark REQUIRED)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
add_executable(valmorette_bench ${BENCH_SOURCES})
target_link_libraries(valmorette_bench PRIVATE valmorette_game benchmark::benchmark_main)
# The deal search reads the shipped level files from the sources.
target_compile_definitions(valmorette_bench PRIVATE VALMORETTE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
