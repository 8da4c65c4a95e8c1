# The Debian package, made by `cpack -G DEB` from the same install rules as
# `cmake --install`. scripts/package configures the Debian layout for it
# (/usr/games, /usr/share/games/tank-battle) and Debian's build flags.
set(TANK_PACKAGE_MAINTAINER "Tank Battle developers <tank-battle@users.noreply.github.com>"
  CACHE STRING "Maintainer line of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "The Tank Battle developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tank game against random enemy tanks")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A small single-player tank game. You drive a tank on a 15 x 15 board of
grass while red and green enemy tanks drop in at random; every second each of
them steps or fires. Clear the board to reach the next stage, which brings
more enemies. Three hits and the game is over, and a score good enough for
the top ten is kept in the ranking with your name.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TANK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries come from dpkg-shlibdeps; the font is found at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The prefix the man page names is the one the package installs to.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
