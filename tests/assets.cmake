add_test(NAME assets_match_generator COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/assets_test.sh ${PROJECT_SOURCE_DIR})
add_test(NAME host_headers_only_in_sdl_host COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host_headers_test.sh ${PROJECT_SOURCE_DIR})
