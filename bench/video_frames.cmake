kes_benchmark(video_frames SOURCES ${CMAKE_CURRENT_LIST_DIR}/video_frames_bench.cpp LIBS vesk_video_null)
