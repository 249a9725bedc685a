# One-line declarations of the project's libraries, tests, benchmarks and fuzz targets.
#
#   kes_module(<target> [LIBS <targets and libraries linked publicly>...])
#     A static library of every *.cpp file in the current folder (not its sub-folders).
#   kes_module_tests(<target> [UNITY] [LIBS ...])
#     One GoogleTest binary <target>_tests of tests/*_test.cpp, linked with <target> and gtest_main,
#     registered with ctest through kes_add_gtest. UNITY: the test files can share a translation unit (no two of them
#     define the same name at namespace scope, anonymous namespaces included), so with KES_UNITY_TESTS they are
#     compiled in batches.
#   kes_add_gtest(<binary> [WORKING_DIRECTORY <folder>] [TIMEOUT <s>] [SHARDS <n>])
#     Registers a GoogleTest binary with ctest: one ctest test that runs the whole binary in one process (or <n>
#     shards of it), its results written to test-results/ (read by scripts/test-summary.py). With KES_TEST_EACH
#     every GoogleTest test is a ctest test of its own instead.
#   kes_benchmark(<name> SOURCES ... LIBS ...)
#   kes_fuzz_target(<name> SOURCES ... LIBS ...)   (seed corpus: fuzz/corpus/<name>/)

# Our own warning set; with KES_WERROR (the presets and ./test) every warning stops the build. GCC 12's -Wrestrict
# misfires inside the standard library's operator+ of a literal and a temporary string (it sees a memcpy of
# 2^63 bytes in basic_string::_M_replace, a known false positive of GCC 12's inliner), which every `"x" + text`
# would trip: it is off for GCC 12 only.
set(KES_WARNINGS -Wall -Wextra $<$<BOOL:${KES_WERROR}>:-Werror> -Wno-unused-parameter
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)

# Turns one warning off for the given sources of the current folder when GCC 12 compiles them: only for a false
# positive that GCC 12's optimiser reports inside the standard library's own inlined code (GCC 13 no longer does);
# the caller says beside the call what the compiler sees.
function(kes_gcc12_quiet warning)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -Wno-${warning})
  endif()
endfunction()

function(kes_apply_flags target)
  target_compile_options(${target} PRIVATE ${KES_WARNINGS})
endfunction()

# Build speed (off in a plain configure, which then also shows that every file includes what it uses): a precompiled
# header of the standard headers that most files include, with GoogleTest and GoogleMock for test binaries (both
# presets), the test binaries of modules that allow it compiled in batches of KES_UNITY_BATCH files (dev), and
# every module's library in such batches (CI's GCC build only: both presets compile each library file on its own, so
# that a header of ours that a library file uses without including it stops their builds, and so that a program
# links just the objects of a library it uses, as a test that leaves out a self-registering file expects).
set(KES_PCH_HEADERS <array> <atomic> <cstddef> <cstdint> <cstring> <functional> <map> <memory> <mutex> <string>
  <string_view> <unordered_map> <utility> <vector>)
set(KES_PCH_TEST_HEADERS <gmock/gmock.h> <gtest/gtest.h>)
set(KES_UNITY_BATCH 8 CACHE STRING "Files per translation unit when KES_UNITY_TESTS or KES_UNITY_LIBS is on")

# Every program of a build with AddressSanitizer links cmake/sanitizer_defaults.cpp: the sanitizer options and the
# leak suppressions of system libraries, the same for tests, tools, build steps, fuzz targets and the application.
# The root CMakeLists calls kes_link_sanitizer_defaults once, after every folder has added its targets.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,]*address")
  add_library(kes_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
  target_compile_definitions(kes_sanitizer_defaults PRIVATE
    KES_ASAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/asan-suppressions.txt")
  kes_apply_flags(kes_sanitizer_defaults)
endif()
function(kes_link_sanitizer_defaults folder)
  if(NOT TARGET kes_sanitizer_defaults)
    return()
  endif()
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE kes_sanitizer_defaults)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(child ${folders})
    kes_link_sanitizer_defaults(${child})
  endforeach()
endfunction()

# ctest runs a GoogleTest binary whole, in one process: starting a sanitized test binary costs 1-3 s, more than most
# of its tests take, so one process per test spent most of a run starting processes. GoogleTest still reports every
# test by name (ctest's output on failure; scripts/test-summary.py reads the XML files in test-results/ and prints
# the names of the failing tests). A long binary is split into SHARDS processes through GoogleTest's own sharding.
# One test by hand: GTEST_FILTER='Suite.Name' ctest --preset dev -R <binary> (or the binary with --gtest_filter, run
# in its WORKING_DIRECTORY). KES_TEST_EACH restores one ctest test per GoogleTest test.
set(KES_TEST_RESULTS_DIR ${CMAKE_BINARY_DIR}/test-results)
# The binaries that take longest, with their seconds on two cores under the sanitizers (docs/building.md): ctest
# starts the costliest first, so that on a machine of few cores the last minutes are not spent waiting for one long
# binary that started late. ctest learns the others' costs from earlier runs in the same build folder.
set(KES_TEST_COSTS kes_view3d_tests=272 vesk_video_gl_tests=245 vesk_shader_tests=204 kestrova_tests=149
  kes_photogrammetry_tests=122 kes_collision_tests=78 vesk_physics_tests=78)
function(kes_add_gtest binary)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY;TIMEOUT;SHARDS" "" ${ARGN})
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 1500)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  target_link_libraries(${binary} PRIVATE kes_required_parts)
  if(KES_TEST_EACH)
    # Listing a test binary's tests starts it once under the sanitizers: on a busy machine that takes longer than
    # CMake's default of 5 s.
    gtest_discover_tests(${binary} WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY} DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    return()
  endif()
  set(cost 0)
  foreach(entry ${KES_TEST_COSTS})
    if(entry MATCHES "^${binary}=([0-9]+)$")
      set(cost ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(ARG_SHARDS EQUAL 1)
    add_test(NAME ${binary} COMMAND ${binary} --gtest_output=xml:${KES_TEST_RESULTS_DIR}/${binary}.xml
      WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
    set_tests_properties(${binary} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${cost})
    return()
  endif()
  math(EXPR cost "${cost} / ${ARG_SHARDS}")
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    set(name ${binary}/${index})
    add_test(NAME ${name} COMMAND ${binary} --gtest_output=xml:${KES_TEST_RESULTS_DIR}/${binary}.${index}.xml
      WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${cost}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# Marks a target to compile with the shared precompiled header of its kind: "library" (KES_PCH_HEADERS: libraries,
# benchmarks, fuzz targets) or "tests" (with KES_PCH_TEST_HEADERS). The headers are precompiled once a kind, not once
# a target: making one costs 1.5-3 CPU seconds, and some seventy targets made the same one each.
# kes_share_precompiled_headers hands them out once every target is known.
function(kes_precompile target kind)
  if(KES_PCH)
    set_property(GLOBAL APPEND PROPERTY KES_PCH_TARGETS ${target})
    set_property(TARGET ${target} PROPERTY KES_PCH_KIND ${kind})
  endif()
endfunction()

# The target that makes a shared precompiled header: an empty source with the project's warnings, for test binaries
# with GoogleTest's definitions, for fuzzed code with libFuzzer's coverage counters (clang refuses a precompiled
# header made without the counters in a unit compiled with them).
function(kes_precompiled_header_maker maker kind fuzzed)
  add_library(${maker} OBJECT ${CMAKE_SOURCE_DIR}/cmake/precompiled_header.cpp)
  kes_apply_flags(${maker})
  set(headers ${KES_PCH_HEADERS})
  if(kind STREQUAL "tests")
    target_link_libraries(${maker} PRIVATE GTest::gmock GTest::gtest)
    list(APPEND headers ${KES_PCH_TEST_HEADERS})
  endif()
  if(fuzzed)
    target_compile_options(${maker} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  target_precompile_headers(${maker} PRIVATE ${headers})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang stamps the header's time into it, which would make every cached compile that uses it a miss.
    target_compile_options(${maker} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

# Gives every target that kes_precompile marked the shared precompiled header of its kind. The root CMakeLists calls
# it once, after kes_instrument_fuzz_targets has said which targets carry the coverage counters.
function(kes_share_precompiled_headers)
  get_property(targets GLOBAL PROPERTY KES_PCH_TARGETS)
  foreach(target ${targets})
    get_target_property(kind ${target} KES_PCH_KIND)
    get_target_property(options ${target} COMPILE_OPTIONS)
    set(fuzzed FALSE)
    set(maker kes_pch_${kind})
    if("-fsanitize=fuzzer-no-link" IN_LIST options)
      set(fuzzed TRUE)
      set(maker ${maker}_fuzzed)
    endif()
    if(NOT TARGET ${maker})
      kes_precompiled_header_maker(${maker} ${kind} ${fuzzed})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${maker})
  endforeach()
endfunction()

# The speed settings of a test binary: the test headers precompiled and, with UNITY, batches of files.
function(kes_test_build_settings target)
  cmake_parse_arguments(ARG "UNITY" "" "" ${ARGN})
  kes_precompile(${target} tests)
  if(KES_UNITY_TESTS AND ARG_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KES_UNITY_BATCH})
  endif()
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
    kes_precompile(${target} library)
    if(KES_UNITY_LIBS)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KES_UNITY_BATCH})
    endif()
  endif()
endfunction()

function(kes_module_tests target)
  cmake_parse_arguments(ARG "UNITY" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target}_tests ${sources})
  target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  kes_apply_flags(${target}_tests)
  if(ARG_UNITY)
    kes_test_build_settings(${target}_tests UNITY)
  else()
    kes_test_build_settings(${target}_tests)
  endif()
  kes_add_gtest(${target}_tests WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests)
endfunction()

function(kes_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  kes_apply_flags(${name})
  kes_precompile(${name} library)
endfunction()

function(kes_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  kes_apply_flags(${name})
  kes_precompile(${name} library)
  set_property(GLOBAL APPEND PROPERTY KES_FUZZ_TARGETS ${name})
endfunction()

# libFuzzer steers by the coverage counters that -fsanitize=fuzzer-no-link compiles in. Only the fuzz targets and the
# libraries they link (directly or through others) need them; every other file of the build is spared the counters
# and their cost in compile time and object size. The root CMakeLists calls this once, after the fuzz folder.
function(kes_instrument_fuzz_targets)
  get_property(pending GLOBAL PROPERTY KES_FUZZ_TARGETS)
  set(seen "")
  while(pending)
    list(POP_FRONT pending target)
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(aliased ${target} ALIASED_TARGET)
    if(aliased)
      set(target ${aliased})
    endif()
    get_target_property(imported ${target} IMPORTED)
    if(imported OR target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
      get_target_property(links ${target} LINK_LIBRARIES)
      if(links)
        list(APPEND pending ${links})
      endif()
    endif()
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    if(interface_links)
      list(APPEND pending ${interface_links})
    endif()
  endwhile()
endfunction()
