kes_benchmark(core SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp LIBS vesk_core)
