kes_fuzz_target(mesh_collision_tree_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/mesh_collision_tree_fuzz.cpp
                LIBS vesk_physics)
