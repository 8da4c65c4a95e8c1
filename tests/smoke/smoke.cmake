# The real program under a private Xvfb (needs Xvfb, xdotool, x11-utils and ImageMagick),
# and its command line.
if(TARGET tank-battle)
  add_executable(name_box_probe ${CMAKE_CURRENT_LIST_DIR}/name_box_probe.cpp)
  target_link_libraries(name_box_probe PRIVATE tank_sdl_host tank_options)

  add_test(NAME smoke_real_program COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke.sh $<TARGET_FILE:tank-battle>)
  add_test(NAME drag_real_windows
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/drag.sh $<TARGET_FILE:tank-battle> $<TARGET_FILE:name_box_probe>)
  add_test(NAME signals_end_real_program COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/signals.sh $<TARGET_FILE:tank-battle> $<TARGET_FILE:name_box_probe>)
  set_tests_properties(smoke_real_program drag_real_windows signals_end_real_program PROPERTIES TIMEOUT 60 LABELS real-display
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
  # Waits for a real game over, a minute or two; a sanitizer tree takes the same pictures.
  if(NOT TANK_SANITIZE)
    add_test(NAME readme_pictures
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/readme_pictures.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    set_tests_properties(readme_pictures PROPERTIES TIMEOUT 900 LABELS real-display)
  endif()
  # A recorded game replays, headless and in the window, to its live trace:
  # one short round here; more rounds, and one played to its game over, are
  # labelled long (TANK_LONG_TESTS=1 bash scripts/test runs them).
  set(recorded_game ${CMAKE_CURRENT_LIST_DIR}/recorded_game.sh $<TARGET_FILE:tank-battle>
    $<TARGET_FILE:tank-battle-replay> ${PROJECT_SOURCE_DIR}/tests/replays/rank_in_restart.ini)
  add_test(NAME recorded_game COMMAND bash ${recorded_game} 20 1)
  add_test(NAME recorded_games_long COMMAND bash ${recorded_game} 40 2 3 4 5)
  add_test(NAME recorded_game_over_long COMMAND bash ${recorded_game} 10 6)
  set_tests_properties(recorded_game recorded_games_long recorded_game_over_long PROPERTIES
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
  set_tests_properties(recorded_game PROPERTIES TIMEOUT 180 LABELS real-display)
  set_tests_properties(recorded_games_long PROPERTIES TIMEOUT 900 LABELS "real-display;long")
  set_tests_properties(recorded_game_over_long PROPERTIES TIMEOUT 900 LABELS "real-display;long"
    ENVIRONMENT "GAME_OVER=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
  add_test(NAME program_arguments
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/arguments.sh $<TARGET_FILE:tank-battle> ${PROJECT_VERSION})
  set_tests_properties(program_arguments PROPERTIES TIMEOUT 30)
endif()
