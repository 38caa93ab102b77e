# The game looks for its content at ../share/pobrix/content, so these folders are not configurable.

install(TARGETS pobrix RUNTIME DESTINATION bin)
install(DIRECTORY ${POBRIX_CONTENT_DIR}/ DESTINATION share/pobrix/content)
install(FILES ${POBRIX_CONTENT_SOURCE}/art/Icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME pobrix.svg)

# The launcher names the program in full, and the prefix is only certain while installing.
install(CODE "set(POBRIX_LAUNCHER_SOURCE \"${PROJECT_SOURCE_DIR}/packaging/pobrix.desktop.in\")
              set(POBRIX_LAUNCHER \"${PROJECT_BINARY_DIR}/pobrix.desktop\")")
install(CODE [[
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE POBRIX_PROGRAM)
  cmake_path(APPEND POBRIX_PROGRAM bin pobrix)
  # xdg-open without a desktop takes Exec up to its first space, quotes and all, so the path is
  # quoted only when it must be. Quoted, it escapes " ` $ \ with a backslash, and every backslash
  # is doubled again because the key is a string; a % is doubled because it starts a field code.
  if(NOT POBRIX_PROGRAM MATCHES "^[-+,./0-9:=@A-Z_a-z]+$")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" POBRIX_PROGRAM "${POBRIX_PROGRAM}")
    string(REPLACE "\\" "\\\\" POBRIX_PROGRAM "${POBRIX_PROGRAM}")
    string(REPLACE "%" "%%" POBRIX_PROGRAM "${POBRIX_PROGRAM}")
    set(POBRIX_PROGRAM "\"${POBRIX_PROGRAM}\"")
  endif()
  configure_file("${POBRIX_LAUNCHER_SOURCE}" "${POBRIX_LAUNCHER}" @ONLY)
]])
install(FILES ${PROJECT_BINARY_DIR}/pobrix.desktop DESTINATION share/applications)
