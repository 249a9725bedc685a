kes_fuzz_target(chunk_reader_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/chunk_reader_fuzz.cpp LIBS vesk_resource)
