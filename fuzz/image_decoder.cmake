kes_fuzz_target(image_decoder_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/image_decoder_fuzz.cpp LIBS vesk_imaging)
