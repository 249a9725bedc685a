kes_fuzz_target(native_image_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/native_image_fuzz.cpp LIBS vesk_resource)
