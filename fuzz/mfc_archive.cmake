kes_fuzz_target(mfc_archive_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/mfc_archive_fuzz.cpp LIBS plat_mfc)
