kes_fuzz_target(hlsl_blob_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/hlsl_blob_fuzz.cpp LIBS plat_d3d)
