# cmake -DSOURCE=<src> -DLAYERS=<file> -P CheckLayers.cmake
# Fails, naming each offending line, when a library's source includes a folder that the library
# does not link. LAYERS holds one pobrix_layer() call for each library of src/, as configured.

cmake_minimum_required(VERSION 3.25)

set(offences "")

function(pobrix_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;REACH")
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE files "${SOURCE}/${folder}/*.h" "${SOURCE}/${folder}/*.cpp")
    foreach(file IN LISTS files)
      file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
      foreach(include IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^/\"]+)/.*" "\\1" top "${include}")
        if(NOT top IN_LIST arg_REACH)
          file(RELATIVE_PATH shown "${SOURCE}" "${file}")
          string(STRIP "${include}" include)
          string(APPEND offences "  ${shown}: ${include} (${name} reaches only ${arg_REACH})\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(offences "${offences}" PARENT_SCOPE)
endfunction()

include("${LAYERS}")
if(offences)
  string(REPLACE ";" " " offences "${offences}")
  message(FATAL_ERROR "Includes of folders that their library does not link:\n${offences}")
endif()
