# The 3D view on llvmpipe at 1280 x 720: frames per second of its scene and the time from opening it to its first
# frame. It loads the program's standard 3D packages from the folder beside the program.
kes_benchmark(view3d_frames_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/view3d_frames_bench.cpp
  LIBS kes_view3d vesk_built_in_packages vesk_engine vesk_core plat_egl plat_basilo plat_win32 vesk_base)
add_dependencies(view3d_frames_bench kes_standard3d)
target_compile_definitions(view3d_frames_bench PRIVATE KES_PROGRAM_DIR="${CMAKE_BINARY_DIR}/app/kestrova")
