find_package(PkgConfig REQUIRED)
pkg_check_modules(ODE REQUIRED IMPORTED_TARGET ode)
kes_benchmark(physics SOURCES ${CMAKE_CURRENT_LIST_DIR}/physics_bench.cpp LIBS vesk_physics PkgConfig::ODE)
