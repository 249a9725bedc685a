kes_benchmark(engine_host_frames_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/engine_host_frames_bench.cpp
  LIBS kes_view3d vesk_engine vesk_core plat_egl plat_win32 vesk_base)
