kes_benchmark(graph_passes SOURCES ${CMAKE_CURRENT_LIST_DIR}/graph_passes_bench.cpp LIBS vesk_graph)
