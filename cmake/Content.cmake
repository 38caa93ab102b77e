# Turns the sources in content/ into the resources the game loads, only those that changed.

set(POBRIX_CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(POBRIX_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

add_custom_target(content ALL)

# pobrix_convert(<target> FROM <folder> <extension> TO <folder> <extension>
#                [DEPENDS <file>...] COMMAND <word>...)
# Runs the command on each source below content/<folder>, with <IN> and <OUT> filled in. A
# source may include the files of a folder "Parts" beside it.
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
    cmake_path(GET source PARENT_PATH source_folder)
    file(GLOB parts ${root}/${source_folder}/Parts/*)
    add_custom_command(OUTPUT ${output} COMMAND ${command}
                       DEPENDS ${root}/${source} ${parts} ${arg_DEPENDS}
                       COMMENT "Making ${name}" VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} DEPENDS ${outputs})
  add_dependencies(content ${target})
endfunction()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
pobrix_convert(textures FROM art .svg TO . .png COMMAND ${RSVG_CONVERT} --output <OUT> <IN>)

# The recipe Click.sh makes the sound Click; HitWood1-3.sh makes HitWood1, HitWood2 and HitWood3.
function(pobrix_synthesize_sounds)
  find_program(SOX sox REQUIRED)
  set(script ${POBRIX_CONTENT_SOURCE}/sounds/synthesize)
  file(GLOB recipes CONFIGURE_DEPENDS ${POBRIX_CONTENT_SOURCE}/sounds/*.sh)
  file(MAKE_DIRECTORY ${POBRIX_CONTENT_DIR}/Sounds)
  set(outputs "")
  foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM stem)
    set(takes 1)
    if(stem MATCHES "^(.+)1-([0-9]+)$")
      set(stem ${CMAKE_MATCH_1}<TAKE>)
      set(takes ${CMAKE_MATCH_2})
    endif()
    foreach(take RANGE 1 ${takes})
      string(REPLACE <TAKE> ${take} name Sounds/${stem}.wav)
      set(output ${POBRIX_CONTENT_DIR}/${name})
      add_custom_command(OUTPUT ${output} COMMAND ${script} ${recipe} ${output} ${take}
                         DEPENDS ${recipe} ${script} COMMENT "Making ${name}" VERBATIM)
      list(APPEND outputs ${output})
    endforeach()
  endforeach()
  add_custom_target(sounds DEPENDS ${outputs})
  add_dependencies(content sounds)
endfunction()
pobrix_synthesize_sounds()

# pobrix_pack_databases(<target> OUTPUT <folder> [HINTS <folder>] [DEPENDS <file or target>...])
# Makes LocalDB006.db and PlayerDB.db, with whichever <id>.hint files the hints folder holds.
function(pobrix_pack_databases target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT;HINTS" "DEPENDS")
  set(patterns schema/*.sql stages.json app_config.json text/*.json levels/*.json)
  list(TRANSFORM patterns PREPEND ${POBRIX_CONTENT_SOURCE}/)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  # Only this list changes when a source is removed.
  set(listing ${PROJECT_BINARY_DIR}/${target}-sources.txt)
  file(GENERATE OUTPUT ${listing} CONTENT "${sources}")
  set(options --content ${POBRIX_CONTENT_SOURCE} --output ${arg_OUTPUT})
  if(arg_HINTS)
    list(APPEND options --hints ${arg_HINTS})
  endif()
  set(outputs ${arg_OUTPUT}/LocalDB006.db ${arg_OUTPUT}/PlayerDB.db)
  add_custom_command(OUTPUT ${outputs} COMMAND pobrix-pack ${options}
                     DEPENDS pobrix-pack ${sources} ${listing} ${arg_DEPENDS}
                     COMMENT "Packing the databases" VERBATIM)
  add_custom_target(${target} DEPENDS ${outputs})
endfunction()

configure_file(${POBRIX_CONTENT_SOURCE}/themes.json ${POBRIX_CONTENT_DIR}/ThemePack.json COPYONLY)
