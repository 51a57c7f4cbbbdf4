# The game finds its content in share/zorvik beside its own bin, so the installed tree may be moved as a whole.
set(content_root ${CMAKE_BINARY_DIR}/share/zorvik)

install(TARGETS zorvik DESTINATION bin)
install(FILES packaging/zorvik.desktop DESTINATION share/applications)

# The desktop's icon is the one that the content build has drawn for the window.
install(CODE "file(ARCHIVE_EXTRACT INPUT \"${content_root}/bundles/ui/sprites/items\"
                   DESTINATION \"${CMAKE_BINARY_DIR}/icon\" PATTERNS Texture/app_icon.png)")
install(FILES ${CMAKE_BINARY_DIR}/icon/Texture/app_icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME zorvik.png)
