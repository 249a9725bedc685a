kes_fuzz_target(vehicle_file_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/vehicle_file_fuzz.cpp LIBS plat_basilo)
