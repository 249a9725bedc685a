kes_fuzz_target(expression_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/expression_fuzz.cpp LIBS vesk_resource)
