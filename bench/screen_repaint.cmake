# The program on a real X display (an Xvfb server the benchmark starts on a free display): the sample case's movie view
# repainted on screen at 1920 x 1080 while its movie plays, against painting the same frames headless; the 3D view's
# frames on screen; and the time from starting the program with a case to its first painted frame. It runs the
# program on its language libraries, sample case and standard 3D packages from the program's build folder.
kes_benchmark(screen_repaint SOURCES ${CMAKE_CURRENT_LIST_DIR}/screen_repaint_bench.cpp
  LIBS kes_shell kes_view3d kes_views2d kes_ids plat_screen plat_basilo plat_mfc plat_plog plat_win32
  vesk_built_in_packages desktop_test_support)
add_dependencies(screen_repaint kestrova kestrova_sample kes_standard3d)
target_compile_definitions(screen_repaint PRIVATE KES_PROGRAM_DIR="${CMAKE_BINARY_DIR}/app/kestrova")
