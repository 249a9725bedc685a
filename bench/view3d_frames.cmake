# The sample case's 3D view on llvmpipe at 1280 x 720, opened by the program beside the case's movie view: frames
# per second of the view and the time from the command that opens it to its first frame. It runs the program on its
# language libraries, sample case and standard 3D packages from the program's build folder.
kes_benchmark(view3d_frames_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/view3d_frames_bench.cpp
  LIBS kes_shell kes_view3d kes_ids plat_basilo plat_mfc plat_plog plat_win32 vesk_built_in_packages)
add_dependencies(view3d_frames_bench kestrova kestrova_sample kes_standard3d)
target_compile_definitions(view3d_frames_bench PRIVATE KES_PROGRAM_DIR="${CMAKE_BINARY_DIR}/app/kestrova")
