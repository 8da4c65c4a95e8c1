# Replays of played games, each checked against its stored trace, and the
# tests of the script parser.
file(GLOB TANK_REPLAY_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.script)
foreach(script ${TANK_REPLAY_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  string(REGEX REPLACE "\\.script$" ".trace" trace ${script})
  add_test(NAME replay_${name}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/compare.sh $<TARGET_FILE:tank-battle-replay> ${script} ${trace})
endforeach()

add_executable(replay_script_test ${CMAKE_CURRENT_LIST_DIR}/replay_script_test.cpp)
target_link_libraries(replay_script_test PRIVATE tank_replay tank_options GTest::gtest_main)
target_compile_definitions(replay_script_test PRIVATE TANK_REPLAY_RUNNER="$<TARGET_FILE:tank-battle-replay>")
add_dependencies(replay_script_test tank-battle-replay)
gtest_discover_tests(replay_script_test DISCOVERY_TIMEOUT 60)
