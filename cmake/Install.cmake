# The game looks for its content at ../share/pobrix/content, so these folders are not configurable.

install(TARGETS pobrix RUNTIME DESTINATION bin)
install(DIRECTORY ${POBRIX_CONTENT_DIR}/ DESTINATION share/pobrix/content)
install(FILES ${POBRIX_CONTENT_SOURCE}/art/Icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME pobrix.svg)

# The launcher names the program in full, and the prefix is only certain while installing.
install(CODE "
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE POBRIX_PROGRAM)
  cmake_path(APPEND POBRIX_PROGRAM bin pobrix)
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/pobrix.desktop.in\"
                 \"${PROJECT_BINARY_DIR}/pobrix.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/pobrix.desktop DESTINATION share/applications)
