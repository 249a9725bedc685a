kes_benchmark(core SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp LIBS vesk_core)
# The allocation counter replaces the global operator new and delete with malloc and free; GCC 12 inlines the
# replaced delete into a static destructor and takes the pair for a mismatch.
kes_gcc12_quiet(mismatched-new-delete ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
