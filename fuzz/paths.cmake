kes_fuzz_target(paths_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/paths_fuzz.cpp LIBS vesk_base)
