# Installs into a scratch prefix and checks the result as a packager would;
# needs desktop-file-utils, appstream and ImageMagick.
add_test(NAME install_layout
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
    ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR} ${TANK_INSTALL_DATADIR} ${TANK_APP_ID})
set_tests_properties(install_layout PROPERTIES TIMEOUT 60)
