kes_benchmark(imaging_convert SOURCES ${CMAKE_CURRENT_LIST_DIR}/imaging_convert_bench.cpp LIBS vesk_imaging)
