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

# A floor that draws: its C++ becomes quarn_<name>, and its QML the static module `uri`, whose
# plugin quarn_<name>plugin the program imports (Q_IMPORT_QML_PLUGIN). A QML file that starts with
# "pragma Singleton" is one.
function(quarn_add_qt_floor name uri)
  cmake_parse_arguments(PARSE_ARGV 2 floor "" "" "LINKS;IMPORTS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.qml)
  set(header_folders)
  foreach(file IN LISTS qml_files)
    file(STRINGS "${file}" first_line LIMIT_COUNT 1)
    if(first_line MATCHES "^pragma Singleton")
      set_source_files_properties("${file}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()
  foreach(source IN LISTS sources)
    get_filename_component(folder "${source}" DIRECTORY)
    list(APPEND header_folders "${folder}")
  endforeach()
  list(REMOVE_DUPLICATES header_folders)

  string(REPLACE "." "/" module_path "${uri}")
  qt_add_library(quarn_${name} STATIC)
  set_target_properties(quarn_${name} PROPERTIES AUTOMOC ON)
  qt_add_qml_module(quarn_${name}
    URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/${module_path}"
    QML_FILES ${qml_files} SOURCES ${sources}
    IMPORTS ${floor_IMPORTS}
    DEPENDENCIES QtQuick ${floor_IMPORTS})
  # The generated type registration names each view's header without its folder.
  target_include_directories(quarn_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src" PRIVATE ${header_folders})
  target_link_libraries(quarn_${name} PUBLIC ${floor_LINKS} Qt6::Quick)
  # The QML compiler's C++ is not ours to hold to our warnings.
  get_target_property(all_sources quarn_${name} SOURCES)
  list(FILTER all_sources INCLUDE REGEX "/\\.rcc/")
  set_source_files_properties(${all_sources} PROPERTIES COMPILE_OPTIONS "-w")
  target_precompile_headers(quarn_${name} PRIVATE
    <QtQuick/QQuickItem> <QtQuick/QQuickWindow> <QtQml/QQmlEngine> <QtCore/QObject>
    <QtCore/QString> <string> <vector> <functional>)
endfunction()
