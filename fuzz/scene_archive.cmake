kes_fuzz_target(scene_archive_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene_archive_fuzz.cpp LIBS plat_kesmv)
