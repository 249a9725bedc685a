kes_fuzz_target(dxf_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/dxf_fuzz.cpp LIBS plat_kesmv)
