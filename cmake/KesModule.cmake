# One-line declarations of the project's libraries, tests, benchmarks and fuzz targets.
#
#   kes_module(<target> [LIBS <targets and libraries linked publicly>...])
#     A static library of every *.cpp file in the current folder (not its sub-folders).
#   kes_module_tests(<target> [LIBS ...])
#     One GoogleTest binary <target>_tests of tests/*_test.cpp, linked with <target> and gtest_main,
#     its tests registered with ctest.
#   kes_benchmark(<name> SOURCES ... LIBS ...)
#   kes_fuzz_target(<name> SOURCES ... LIBS ...)   (seed corpus: fuzz/corpus/<name>/)

set(KES_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter)

function(kes_apply_flags target)
  target_compile_options(${target} PRIVATE ${KES_WARNINGS})
endfunction()

function(kes_module target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
  if(sources)
    kes_apply_flags(${target})
  endif()
endfunction()

function(kes_module_tests target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target}_tests ${sources})
  target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  kes_apply_flags(${target}_tests)
  gtest_discover_tests(${target}_tests
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests
    DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 120)
endfunction()

function(kes_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  kes_apply_flags(${name})
endfunction()

function(kes_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  kes_apply_flags(${name})
  set_property(GLOBAL APPEND PROPERTY KES_FUZZ_TARGETS ${name})
endfunction()
