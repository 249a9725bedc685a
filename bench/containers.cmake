kes_benchmark(containers_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/containers_bench.cpp LIBS vesk_base)
