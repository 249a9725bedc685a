kes_fuzz_target(graph_reader_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/graph_reader_fuzz.cpp LIBS vesk_resource)
