# Shared build settings and the helpers every folder uses.

# Our own code builds with no warning. Third-party headers come in as system includes
# (imported targets and /usr/include), so their warnings are not ours to fail on.
add_library(moneyrun_warnings INTERFACE)
target_compile_options(moneyrun_warnings INTERFACE -Wall -Wextra -Wshadow $<$<BOOL:${MONEYRUN_WERROR}>:-Werror>)

add_library(moneyrun_options INTERFACE)
target_link_libraries(moneyrun_options INTERFACE moneyrun_warnings)
target_compile_definitions(moneyrun_options INTERFACE
  GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL
  $<$<BOOL:${MONEYRUN_DEV_TOOLS}>:MONEYRUN_DEV_TOOLS=1>)
if(MONEYRUN_SANITIZE)
  target_compile_options(moneyrun_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(moneyrun_options INTERFACE -fsanitize=address,undefined)
endif()
if(MONEYRUN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MONEYRUN_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Everything is instrumented for coverage; only the fuzz targets link libFuzzer's main.
  # clang 14 cannot assemble coroutines under coverage with the function-type check
  # ("Cannot represent a difference across sections"), so that one check is off.
  target_compile_options(moneyrun_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(moneyrun_options INTERFACE -fsanitize=address,undefined)
endif()

# moneyrun_include_root(<target> <path>...)
# Gives the target an include root of its own, build/include/<target>/, that
# holds a link to each path (a folder or a header, relative to the project
# root) at that same path, and exports it. A header is then found only by
# targets that link the one exporting it, so an include that points up a layer,
# or at a library not linked, does not build.
function(moneyrun_include_root target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})  # links of an earlier configure (removes the links, not what they point at)
  foreach(path ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
      message(FATAL_ERROR "${target} exports ${path}, which does not exist")
    endif()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# moneyrun_library(<name> SOURCES ... [DEPS ...] [EXPORTS <path>...])
# One static library per engine or game folder; headers are included as
# "engine/<folder>/x.h". It exports its own folder (the one of the calling
# CMakeLists.txt), or the EXPORTS paths, and nothing else (moneyrun_include_root).
function(moneyrun_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;EXPORTS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  if(NOT ARG_EXPORTS)
    file(RELATIVE_PATH ARG_EXPORTS ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  moneyrun_include_root(${name} ${ARG_EXPORTS})
  target_link_libraries(${name} PUBLIC moneyrun_options ${ARG_DEPS})
endfunction()

# moneyrun_test(<name> SOURCES ... [DEPS ...])
# A GoogleTest program registered case by case with CTest. The shared test main
# fails any test that logs an error line it did not expect.
function(moneyrun_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE moneyrun_test_support ${ARG_DEPS})
  # Cases of parameterised tests are named by their generators (tests/support/case_names.h),
  # not by a dump of their values.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "MONEYRUN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# moneyrun_benchmark(<name> SOURCES ... [DEPS ...])
# Sees the headers of its own folder (bench/<subject>/), the shared bench/bench_program.h and
# bench/allocation_count.h (its .cpp is compiled in by the benchmarks that count allocations)
# and the headers of what it links.
function(moneyrun_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  moneyrun_include_root(${name} ${folder} bench/bench_program.h bench/allocation_count.h)
  target_link_libraries(${name} PRIVATE moneyrun_options benchmark::benchmark_main ${ARG_DEPS})
endfunction()

# moneyrun_add_subfolders(): adds every direct subfolder that has a CMakeLists.txt.
function(moneyrun_add_subfolders)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()
