kes_fuzz_target(atlas_reader_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/atlas_reader_fuzz.cpp LIBS vesk_resource)
