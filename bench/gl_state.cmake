kes_benchmark(gl_state_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/gl_state_bench.cpp LIBS vesk_video_gl plat_egl)
