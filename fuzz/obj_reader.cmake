kes_fuzz_target(obj_reader_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/obj_reader_fuzz.cpp LIBS kes_photogrammetry)
