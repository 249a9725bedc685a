kes_fuzz_target(kes_data_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/kes_data_fuzz.cpp LIBS plat_basilo)
