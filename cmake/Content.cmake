# Turns the sources in content/ into the resources the game loads, only those that changed.

set(POBRIX_CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(POBRIX_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

add_custom_target(content ALL)

# pobrix_convert(<target> FROM <folder> <extension> TO <folder> <extension>
#                [DEPENDS <file>...] COMMAND <word>...)
# Runs the command on each source below content/<folder>, with <IN> and <OUT> filled in.
function(pobrix_convert target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FROM;TO;DEPENDS;COMMAND")
  list(POP_FRONT arg_FROM from_folder from_extension)
  list(POP_FRONT arg_TO to_folder to_extension)
  set(root ${POBRIX_CONTENT_SOURCE}/${from_folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*${from_extension})
  set(outputs "")
  foreach(source IN LISTS sources)
    cmake_path(REPLACE_EXTENSION source ${to_extension} OUTPUT_VARIABLE name)
    cmake_path(SET output NORMALIZE ${POBRIX_CONTENT_DIR}/${to_folder}/${name})
    cmake_path(GET output PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    string(REPLACE "<IN>" ${root}/${source} command "${arg_COMMAND}")
    string(REPLACE "<OUT>" ${output} command "${command}")
    add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${root}/${source} ${arg_DEPENDS}
                       COMMENT "Making ${name}" VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} DEPENDS ${outputs})
  add_dependencies(content ${target})
endfunction()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
pobrix_convert(textures FROM art .svg TO . .png COMMAND ${RSVG_CONVERT} --output <OUT> <IN>)
