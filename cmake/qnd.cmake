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
  qnd_layer(${name} ${folder})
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

# The layers and what each may link of the project's own libraries. Dependencies
# point one way: the module uses the whole platform; core uses acad and win; acad and
# spread use win alone; win uses nothing of ours; the host links the platform and
# loads the module at run time. A target's include directories come from its own
# folder and from what it links, so an include of a layer it may not use does not
# build, and qnd_check_layering refuses a link or an include directory that would
# open one.
set(QND_MAY_LINK_qndwin "")
set(QND_MAY_LINK_qndacad qndwin)
set(QND_MAY_LINK_qndcore qndacad qndwin)
set(QND_MAY_LINK_qndspread qndwin)
set(QND_MAY_LINK_qndss_objs qndacad qndcore qndspread qndwin)
set(QND_MAY_LINK_qndss qndacad qndcore qndspread qndwin)
set(QND_MAY_LINK_qndhost qndacad qndcore qndspread qndwin)

# qnd_layer(<target> <folder>): the target's own folder, the only part of the source
# tree that its include directories may name.
function(qnd_layer target folder)
  set_property(TARGET ${target} PROPERTY QND_LAYER_FOLDER ${folder})
endfunction()

function(qnd_check_layering)
  foreach(target qndwin qndacad qndcore qndspread qndss_objs qndss qndhost)
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS links interface)
      if(lib MATCHES "^qnd" AND NOT lib IN_LIST QND_MAY_LINK_${target})
        message(FATAL_ERROR "${target} may not link ${lib}: the layers allow it "
                            "only ${QND_MAY_LINK_${target}} (cmake/qnd.cmake)")
      endif()
    endforeach()
    get_target_property(folder ${target} QND_LAYER_FOLDER)
    get_target_property(dirs ${target} INCLUDE_DIRECTORIES)
    get_target_property(interfaceDirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir IN LISTS dirs interfaceDirs)
      if(dir MATCHES "-NOTFOUND$")
        continue()
      endif()
      cmake_path(IS_PREFIX QND_SOURCE_ROOT "${dir}" NORMALIZE inTree)
      set(own FALSE)
      if(folder)
        cmake_path(IS_PREFIX folder "${dir}" NORMALIZE own)
      endif()
      if(inTree AND NOT own)
        message(FATAL_ERROR "${target} may not include from ${dir}: its headers come "
                            "from its own folder and from what it links (cmake/qnd.cmake)")
      endif()
    endforeach()
  endforeach()
endfunction()
