kes_fuzz_target(xml_reader_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/xml_reader_fuzz.cpp LIBS vesk_resource)
