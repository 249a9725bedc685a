kes_fuzz_target(registry_file_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/registry_file_fuzz.cpp LIBS plat_win32)
