kes_fuzz_target(mesh_reader_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/mesh_reader_fuzz.cpp LIBS vesk_resource)
