kes_fuzz_target(graph_description_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/graph_description_fuzz.cpp LIBS vesk_graph)
