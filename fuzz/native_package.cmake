kes_fuzz_target(native_package_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/native_package_fuzz.cpp LIBS vesk_resource)
