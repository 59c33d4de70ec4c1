# Runs GENERATOR into a temporary file and fails unless it equals COMMITTED.
get_filename_component(name "${COMMITTED}" NAME)
set(fresh "${CMAKE_CURRENT_BINARY_DIR}/fresh-${name}")
execute_process(COMMAND "${GENERATOR}" "${fresh}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${fresh}" "${COMMITTED}"
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${COMMITTED} is not what the generator draws; run it again")
endif()
