include(GoogleTest)

# pobrix_sources(<variable> <folder>...): every .cpp below the folders, programs' main.cpp aside.
function(pobrix_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# pobrix_library(<name> [FOLDERS <folder>...] [PUBLIC <library>...] [PRIVATE <library>...])
# Makes pobrix_<name> from the folders, or from the folder <name>.
function(pobrix_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${name})
  endif()
  pobrix_sources(sources ${arg_FOLDERS})
  add_library(pobrix_${name} STATIC ${sources})
  target_include_directories(pobrix_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(pobrix_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})

  # What its includes may name: its own folders and those of every library that it links.
  set(reach ${arg_FOLDERS})
  foreach(library IN LISTS arg_PUBLIC arg_PRIVATE)
    if(library MATCHES "^pobrix_(.+)")
      get_property(linked GLOBAL PROPERTY POBRIX_REACH_${CMAKE_MATCH_1})
      list(APPEND reach ${linked})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY POBRIX_REACH_${name} ${reach})
  if(CMAKE_CURRENT_SOURCE_DIR STREQUAL "${PROJECT_SOURCE_DIR}/src")
    set_property(GLOBAL APPEND_STRING PROPERTY POBRIX_LAYERS
                 "pobrix_layer(${name} FOLDERS ${arg_FOLDERS} REACH ${reach})\n")
  endif()
endfunction()

# pobrix_tests(<name> [FOLDERS <folder>...] LIBRARIES <library>...)
# Makes the program <name>_tests; CTest runs each of its cases in a process of its own.
function(pobrix_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LIBRARIES")
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${name})
  endif()
  pobrix_sources(sources ${arg_FOLDERS})
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_tests PRIVATE ${arg_LIBRARIES} GTest::gmock_main)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()
