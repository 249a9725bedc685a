kes_benchmark(reflection SOURCES ${CMAKE_CURRENT_LIST_DIR}/reflection_bench.cpp LIBS vesk_reflection)
