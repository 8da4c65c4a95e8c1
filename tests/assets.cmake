add_test(NAME assets_match_generator COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/assets_test.sh ${PROJECT_SOURCE_DIR})
