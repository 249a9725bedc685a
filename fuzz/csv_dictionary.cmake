kes_fuzz_target(csv_dictionary_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/csv_dictionary_fuzz.cpp LIBS vesk_importers)
