kes_fuzz_target(attribute_text_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/attribute_text_fuzz.cpp LIBS vesk_base)
