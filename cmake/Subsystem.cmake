# floebound_subsystem(NAME [DEPS dep...] [PRIVATE_DEPS dep...] [EXCLUDE folder...])
# Builds the sources of the calling folder, subfolders included, into the
# library floebound_NAME. EXCLUDE names subfolders that are libraries of their
# own (a lower layer kept inside the same folder). DEPS are the layers below
# that this one's headers need; PRIVATE_DEPS stay inside this library.
# A folder without sources yet becomes an interface library, so the
# dependency graph stays the same while subsystems are still being written.
function(floebound_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  set(target floebound_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# floebound_test_suite(NAME DEPS dep... [LABELS label...] [WITHOUT_GAME])
# One GoogleTest executable per folder of tests/, each test registered with CTest
# under its own GoogleTest name (parameterised cases are named, see
# tests/support/CaseName.h), so names stay the same from build to build.
# The shared main (tests/support) makes the tests headless unless told otherwise
# and silences the game's log; WITHOUT_GAME marks a suite that links none of
# the game (the uninstaller's).
function(floebound_test_suite name)
  cmake_parse_arguments(ARG "WITHOUT_GAME" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${name})
  file(GLOB support_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
  add_executable(${target} ${sources} ${support_sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(NOT ARG_WITHOUT_GAME)
    # Only the shared main needs to know; the suite's other sources keep their flags.
    set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp
                                PROPERTIES COMPILE_DEFINITIONS FLOEBOUND_GAME_LOG=1)
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    NO_PRETTY_VALUES
    PROPERTIES LABELS "${name};${ARG_LABELS}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# floebound_benchmark(NAME DEPS dep...)
# One Google Benchmark executable from the .cpp files of the calling folder.
function(floebound_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(bench_${name} ${sources})
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
