kes_benchmark(kolli_runout SOURCES ${CMAKE_CURRENT_LIST_DIR}/kolli_runout_bench.cpp LIBS plat_kesxtra)
