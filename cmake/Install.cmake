# What `cmake --install` lays out: the programs in bin/, the content in share/skerry/content, where
# the programs look for it, and a desktop entry with its icon. The fonts are the system's; the
# content names where the Debian packages put them.

include(GNUInstallDirs)

set(icon_folder ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${icon_folder}/256x256/apps/skerry.png
    COMMAND skerry-icon ${icon_folder}
    DEPENDS skerry-icon ${PROJECT_SOURCE_DIR}/content/sprites/icons/logo.yaml
            ${PROJECT_SOURCE_DIR}/content/sprites/drawing.yaml
    COMMENT "Drawing the icon")
add_custom_target(icons ALL DEPENDS ${icon_folder}/256x256/apps/skerry.png)

install(TARGETS skerry skerry-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/skerry/content)

# The entry names the program by its full path, which is known only once the prefix is chosen.
install(CODE "
    set(SKERRY_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/skerry\")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/skerry.desktop.in ${CMAKE_BINARY_DIR}/skerry.desktop @ONLY)
    file(INSTALL ${CMAKE_BINARY_DIR}/skerry.desktop
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
install(DIRECTORY ${icon_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
