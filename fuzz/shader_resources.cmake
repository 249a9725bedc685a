kes_fuzz_target(shader_resources_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/shader_resources_fuzz.cpp LIBS vesk_shader)
