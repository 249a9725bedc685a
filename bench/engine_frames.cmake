kes_benchmark(engine_frames_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/engine_frames_bench.cpp
  LIBS vesk_engine vesk_built_in_packages)
