kes_fuzz_target(number_parsing_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/number_parsing_fuzz.cpp LIBS vesk_base)
