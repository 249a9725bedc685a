kes_fuzz_target(net_frame_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/net_frame_fuzz.cpp LIBS vesk_net)
