# The library quarn_<name>, from every source below the calling folder; it stands on the libraries
# that follow its name.
function(quarn_add_floor name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  add_library(quarn_${name} STATIC ${sources})
  target_include_directories(quarn_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(quarn_${name} PUBLIC ${ARGN})
endfunction()

# The program <name>-tests, from every source below the folder <name>, with each case in ctest.
function(quarn_add_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  add_executable(${name}-tests ${sources} support/main.cpp)
  target_link_libraries(${name}-tests PRIVATE quarn_test_support ${ARGN})
  add_dependencies(${name}-tests content)
  gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
