kes_benchmark(imaging_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/imaging_text_bench.cpp LIBS vesk_imaging)
