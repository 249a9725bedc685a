kes_fuzz_target(kes_cfg_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/kes_cfg_fuzz.cpp LIBS plat_basilo)
