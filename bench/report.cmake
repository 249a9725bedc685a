kes_benchmark(report_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/report_bench.cpp LIBS kes_report)
