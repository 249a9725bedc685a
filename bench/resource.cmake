kes_benchmark(resource SOURCES ${CMAKE_CURRENT_LIST_DIR}/resource_bench.cpp LIBS vesk_resource)
