# Runs a resource generator and fails unless what it writes equals the committed files.
#   -DGENERATOR=EXE -DCOMMITTED=FILE
#       the generator writes one file: it runs as `EXE FRESH_FILE`.
#   -DGENERATOR=EXE -DCOMMITTED_DIR=DIR -DFILES=a,b,...
#       the generator writes several files into a directory: it runs as `EXE FRESH_DIR`
#       and each named file there must equal DIR/name.
#   -DEMULATOR=PROGRAM runs the generator under it (qemu-user for a cross build).
if(DEFINED COMMITTED_DIR)
    get_filename_component(name "${GENERATOR}" NAME_WE)
    set(fresh "${CMAKE_CURRENT_BINARY_DIR}/fresh-${name}")
    # Start empty, so that a file left by an earlier run cannot stand in for a missing one.
    file(REMOVE_RECURSE "${fresh}")
    string(REPLACE "," ";" names "${FILES}")
    foreach(name IN LISTS names)
        list(APPEND pairs "${fresh}/${name}|${COMMITTED_DIR}/${name}")
    endforeach()
else()
    get_filename_component(name "${COMMITTED}" NAME)
    set(fresh "${CMAKE_CURRENT_BINARY_DIR}/fresh-${name}")
    set(pairs "${fresh}|${COMMITTED}")
endif()

execute_process(COMMAND ${EMULATOR} "${GENERATOR}" "${fresh}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed")
endif()
foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 made)
    list(GET pair 1 committed)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${made}" "${committed}"
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${committed} is not what ${GENERATOR} makes; run it again")
    endif()
endforeach()
