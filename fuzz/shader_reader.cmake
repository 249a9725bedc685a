kes_fuzz_target(shader_reader_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/shader_reader_fuzz.cpp LIBS vesk_resource)
