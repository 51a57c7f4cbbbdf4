# The game finds its content in share/zorvik beside its own bin, so the installed tree may be moved as a whole.
install(TARGETS zorvik DESTINATION bin)
install(FILES packaging/zorvik.desktop DESTINATION share/applications)

# The desktop's icon is the window's, taken from the packed content.
install(CODE "set(icon_script \"${PROJECT_SOURCE_DIR}/packaging/icon.drive\")")
install(CODE [[
  set(icon_folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps")
  file(MAKE_DIRECTORY "${icon_folder}")
  execute_process(COMMAND "$<TARGET_FILE:zorvik-drive>" "${icon_script}" WORKING_DIRECTORY "${icon_folder}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
]])
