find_package(PkgConfig REQUIRED)
pkg_check_modules(ODE REQUIRED IMPORTED_TARGET ode)
kes_benchmark(physics_collision SOURCES ${CMAKE_CURRENT_LIST_DIR}/physics_collision_bench.cpp
              LIBS vesk_physics PkgConfig::ODE)
