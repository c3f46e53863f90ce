# `cmake --install build [--prefix DIR]` lays the game out as a desktop expects: the programs in bin/, the
# packaged assets in share/polvar/assets (where the game looks from bin/), a desktop entry and the icon at
# each size in the hicolor theme. The icon is painted by the game's own code at build time.
include(GNUInstallDirs)

add_executable(polvar-icon ${CMAKE_SOURCE_DIR}/tools/icon/make_icon.cpp)
target_link_libraries(polvar-icon PRIVATE polvar_warnings polvar_content)
set(POLVAR_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${POLVAR_ICON_DIR}/256x256/apps/polvar.png
                   COMMAND polvar-icon ${POLVAR_ICON_DIR}
                   DEPENDS polvar-icon
                   COMMENT "Painting the desktop icon")
add_custom_target(polvar_icons ALL DEPENDS ${POLVAR_ICON_DIR}/256x256/apps/polvar.png)

install(TARGETS polvar polvar-playtest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/polvar/assets
        PATTERN README.md EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/polvar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${POLVAR_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The installed game boots from another folder, reading the installed assets (see cmake/InstallTest.cmake).
if(POLVAR_TESTS)
  add_test(NAME InstallRunsFromAnyFolder
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/install-test
                   -P ${CMAKE_SOURCE_DIR}/cmake/InstallTest.cmake)
  set_tests_properties(InstallRunsFromAnyFolder PROPERTIES LABELS install TIMEOUT 300)
endif()
