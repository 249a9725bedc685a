kes_fuzz_target(place_file_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/place_file_fuzz.cpp LIBS kes_view3d)
