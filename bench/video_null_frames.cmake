kes_benchmark(video_null_frames SOURCES ${CMAKE_CURRENT_LIST_DIR}/video_null_frames_bench.cpp
  LIBS vesk_video_null kes_test_support)
