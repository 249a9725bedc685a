kes_benchmark(net_socket_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/net_socket_bench.cpp LIBS vesk_net)
