kes_fuzz_target(animation_reader_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/animation_reader_fuzz.cpp LIBS vesk_resource)
