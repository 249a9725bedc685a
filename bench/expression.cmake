kes_benchmark(expression SOURCES ${CMAKE_CURRENT_LIST_DIR}/expression_bench.cpp LIBS vesk_resource)
