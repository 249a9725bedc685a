# libsquish is the reference of the BC1 decompression benchmark only.
find_library(KES_BENCH_SQUISH squish REQUIRED)
kes_benchmark(imaging_codecs SOURCES ${CMAKE_CURRENT_LIST_DIR}/imaging_codecs_bench.cpp LIBS vesk_imaging
  ${KES_BENCH_SQUISH})
