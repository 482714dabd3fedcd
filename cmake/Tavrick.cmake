# Shared build settings and the two helpers every folder uses:
#   tavrick_library(NAME [LIBS ...])  a library from the folder's *.cpp (header-only when none)
#   tavrick_tests(NAME [LIBS ...])    NAME_tests from tests/<same folder>/*.cpp, run through CTest

add_library(tavrick_options INTERFACE)
target_compile_options(tavrick_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
target_include_directories(tavrick_options INTERFACE ${PROJECT_SOURCE_DIR})
if(TAVRICK_WERROR)
  target_compile_options(tavrick_options INTERFACE -Werror)
endif()
if(TAVRICK_SANITIZE)
  target_compile_options(tavrick_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tavrick_options INTERFACE -fsanitize=address,undefined)
endif()
if(TAVRICK_FUZZ)
  # Every library the fuzz targets link carries libFuzzer's coverage hooks and the sanitizers;
  # only the targets themselves link the fuzzer's main (fuzz/CMakeLists.txt).
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TAVRICK_FUZZ needs clang (cmake --preset fuzz)")
  endif()
  # Without the function-type check: with coverage on, clang 14 cannot lay out its prologue
  # data in the split parts of a coroutine ("Cannot represent a difference across sections").
  target_compile_options(tavrick_options INTERFACE -O1 -g -fsanitize=fuzzer-no-link,address,undefined
                         -fno-sanitize=function -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tavrick_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(tavrick_options INTERFACE TAVRICK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

function(tavrick_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC tavrick_options ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tavrick_options ${ARG_LIBS})
  endif()
endfunction()

function(tavrick_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(NOT TAVRICK_TESTS)
    return()
  endif()
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${rel}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "TAVRICK_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets")
endfunction()
