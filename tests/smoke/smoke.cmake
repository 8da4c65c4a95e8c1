# The real program under a private Xvfb; needs Xvfb, xdotool, x11-utils and ImageMagick.
if(TARGET tank-battle)
  add_test(NAME smoke_real_program COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke.sh $<TARGET_FILE:tank-battle>)
  set_tests_properties(smoke_real_program PROPERTIES TIMEOUT 60 LABELS real-display
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endif()
