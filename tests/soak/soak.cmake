# The whole game under random play for hours of virtual time, its rules
# checked after every pump. A long run: tank_soak --seeds 1-200 --hours 2
add_executable(tank_soak
  ${CMAKE_CURRENT_LIST_DIR}/soak.cpp
  ${CMAKE_CURRENT_LIST_DIR}/soak_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/invariant_checker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random_names.cpp)
target_include_directories(tank_soak PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(tank_soak PRIVATE tank_replay tank_options)
add_test(NAME soak_short COMMAND tank_soak --seeds 1-4 --hours 0.25)
