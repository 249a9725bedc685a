kes_benchmark(animation_controllers SOURCES ${CMAKE_CURRENT_LIST_DIR}/animation_controllers_bench.cpp
  LIBS vesk_logic vesk_graph vesk_resource)
