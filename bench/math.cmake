kes_benchmark(math SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/math_bench.cpp LIBS vesk_base)
