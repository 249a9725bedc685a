kes_fuzz_target(sound_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/sound_fuzz.cpp LIBS vesk_importers)
