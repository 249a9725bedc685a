kes_benchmark(string_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/string_bench.cpp LIBS vesk_base)
