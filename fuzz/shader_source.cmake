kes_fuzz_target(shader_source_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/shader_source_fuzz.cpp LIBS vesk_shader)
