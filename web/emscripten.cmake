# The browser edition, built with emscripten as Debian packages it:
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=web/emscripten.cmake
# (bash scripts/web does this, installs what it needs and serves the page).
find_program(TANK_EMCC emcc)
if(NOT TANK_EMCC)
  message(FATAL_ERROR "emcc not found: install emscripten (apt-get install emscripten node-acorn)")
endif()
get_filename_component(TANK_EMCC "${TANK_EMCC}" REALPATH)
get_filename_component(TANK_EMSCRIPTEN_ROOT "${TANK_EMCC}" DIRECTORY)
include("${TANK_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

# Debian's emscripten finds its JavaScript parser (node-acorn) only here.
set(TANK_NODE_PATH "NODE_PATH=/usr/share/nodejs")
set(CMAKE_CXX_COMPILER_LAUNCHER env ${TANK_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER env ${TANK_NODE_PATH})

# The program ends by throwing to where it was started.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
