kes_fuzz_target(font_reader_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/font_reader_fuzz.cpp LIBS vesk_resource)
