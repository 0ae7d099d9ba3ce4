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

# moneyrun_library(<name> SOURCES ... [DEPS ...])
# One static library per engine or game folder; headers are included as "engine/<folder>/x.h".
function(moneyrun_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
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
function(moneyrun_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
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
