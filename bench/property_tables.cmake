kes_benchmark(property_tables SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/property_tables_bench.cpp LIBS vesk_reflection)
