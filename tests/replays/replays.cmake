# Replays of played games, each checked against its stored trace, and the
# tests of the script parser.
include(${CMAKE_CURRENT_LIST_DIR}/replay_tests.cmake)
add_replay_tests(replay $<TARGET_FILE:tank-battle-replay>)

add_executable(replay_script_test ${CMAKE_CURRENT_LIST_DIR}/replay_script_test.cpp)
target_link_libraries(replay_script_test PRIVATE tank_replay tank_options GTest::gtest_main)
target_compile_definitions(replay_script_test PRIVATE TANK_REPLAY_RUNNER="$<TARGET_FILE:tank-battle-replay>")
add_dependencies(replay_script_test tank-battle-replay)
gtest_discover_tests(replay_script_test DISCOVERY_TIMEOUT 60)
