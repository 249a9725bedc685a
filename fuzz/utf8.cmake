kes_fuzz_target(utf8_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/utf8_fuzz.cpp LIBS vesk_base)
