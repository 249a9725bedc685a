kes_benchmark(system_layer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/system_layer_bench.cpp LIBS vesk_base)
