# The programs look for their data in ../share/games/tessarim, so these two places are fixed.
install(TARGETS tessarim tessarim-server tessarim-drive RUNTIME DESTINATION bin)
install(DIRECTORY ${TESSARIM_DATA_DIR} DESTINATION share/games)

install(FILES ${TESSARIM_DATA_DIR}/ui/icon.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME tessarim.png)

# The entry names the program by its full path, which is known only once the prefix is.
install(CODE "set(template [[${PROJECT_SOURCE_DIR}/data/tessarim.desktop.in]])
              set(entry [[${PROJECT_BINARY_DIR}/tessarim.desktop]])")
install(CODE [[get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
               configure_file("${template}" "${entry}" @ONLY)]])
install(FILES ${PROJECT_BINARY_DIR}/tessarim.desktop DESTINATION share/applications)
