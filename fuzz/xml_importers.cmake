kes_fuzz_target(xml_importers_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/xml_importers_fuzz.cpp LIBS vesk_importers)
