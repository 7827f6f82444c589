# Small helpers so that adding a source or a test file needs no CMake edit:
# every folder's sources are picked up by glob.

# qnd_platform_library(<name> <folder> [DEPS ...])
# A shared library from <folder>/src/*.cpp with public headers in <folder>/include.
function(qnd_platform_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${folder}/src/*.cpp ${folder}/src/*.c)
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${name} SHARED ${srcs})
  target_include_directories(${name} PUBLIC ${folder}/include PRIVATE ${folder}/src)
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# qnd_test_program(<name> <folder> [DEPS ...])
# One GoogleTest program from every *_test.cpp below <folder>; each test case is
# registered with CTest.
function(qnd_test_program name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${folder}/*_test.cpp ${folder}/*_support.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${QND_SOURCE_ROOT}/tests)
  target_compile_definitions(${name} PRIVATE
    QND_SOURCE_DIR="${QND_SOURCE_ROOT}"
    QND_FIXTURES_DIR="${QND_SOURCE_ROOT}/tests/fixtures"
    QND_SAMPLES_DIR="${QND_SOURCE_ROOT}/samples")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QND_SOURCE_DIR=${QND_SOURCE_ROOT};ASAN_OPTIONS=detect_leaks=1")
endfunction()
