# Replays of played games, each checked against its stored trace, and the
# tests of the script parser.
include(${CMAKE_CURRENT_LIST_DIR}/replay_tests.cmake)
add_replay_tests(replay $<TARGET_FILE:tank-battle-replay>)

add_executable(replay_script_test ${CMAKE_CURRENT_LIST_DIR}/replay_script_test.cpp ${CMAKE_CURRENT_LIST_DIR}/recorder_test.cpp)
target_link_libraries(replay_script_test PRIVATE tank_recorder tank_options GTest::gtest_main)
target_compile_definitions(replay_script_test PRIVATE TANK_REPLAYS="${CMAKE_CURRENT_LIST_DIR}")
target_compile_definitions(replay_script_test PRIVATE TANK_REPLAY_RUNNER="$<TARGET_FILE:tank-battle-replay>")
add_dependencies(replay_script_test tank-battle-replay)
gtest_discover_tests(replay_script_test DISCOVERY_TIMEOUT 60)

if(TARGET tank-battle)
  add_test(NAME damaged_recording_refused
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/damaged_recording.sh $<TARGET_FILE:tank-battle>
      $<TARGET_FILE:tank-battle-replay> ${CMAKE_CURRENT_LIST_DIR}/recorded_game.script)
endif()
