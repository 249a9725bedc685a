kes_benchmark(graph_null_frames SOURCES ${CMAKE_CURRENT_LIST_DIR}/graph_null_frames_bench.cpp
  LIBS vesk_graph vesk_video_null kes_test_support)
