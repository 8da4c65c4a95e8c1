# Installs into a scratch prefix and checks the result as a packager would;
# needs desktop-file-utils, appstream and ImageMagick.
add_test(NAME install_layout
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
    ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR} ${TANK_INSTALL_DATADIR} ${TANK_APP_ID})
set_tests_properties(install_layout PROPERTIES TIMEOUT 60)

# Builds the Debian package in a tree of its own and checks it; needs lintian,
# dpkg-dev and Xvfb. `ctest -LE package` skips it where lintian is missing.
# The package is built with Debian's flags whatever this tree's, so a
# sanitizer tree would only build the same package again.
if(NOT TANK_SANITIZE)
  add_test(NAME debian_package
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/debian/package_test.sh ${PROJECT_SOURCE_DIR}
      ${PROJECT_BINARY_DIR}/debian-package ${PROJECT_VERSION} ${PROJECT_SOURCE_DIR}/tests/smoke/smoke.sh)
  set_tests_properties(debian_package PROPERTIES TIMEOUT 900 LABELS "package;real-display")
endif()
