kes_fuzz_target(scene3d_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene3d_fuzz.cpp LIBS kes_view3d)
