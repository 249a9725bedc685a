kes_fuzz_target(e57_reader_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/e57_reader_fuzz.cpp LIBS plat_pyrolan)
