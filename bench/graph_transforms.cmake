kes_benchmark(graph_transforms SOURCES ${CMAKE_CURRENT_LIST_DIR}/graph_transforms_bench.cpp LIBS vesk_graph)
