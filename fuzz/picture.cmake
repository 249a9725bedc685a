kes_fuzz_target(picture_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/picture_fuzz.cpp LIBS plat_kesmv)
