# add_replay_tests(PREFIX RUNNER): a test PREFIX_NAME for each stored replay,
# checking that RUNNER plays it to its stored trace and ranking file.
function(add_replay_tests prefix runner)
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/*.script)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    string(REGEX REPLACE "\\.script$" ".trace" trace ${script})
    add_test(NAME ${prefix}_${name}
      COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/compare.sh ${runner} ${script} ${trace})
  endforeach()
endfunction()
