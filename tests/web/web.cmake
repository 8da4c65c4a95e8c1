# The desktop's side of the browser test (run from the browser build): the
# title screen as the desktop draws it.
add_executable(desktop_title ${CMAKE_CURRENT_LIST_DIR}/desktop_title.cpp)
target_link_libraries(desktop_title PRIVATE tank_game tank_virtual_host tank_sdl_draw tank_options)
