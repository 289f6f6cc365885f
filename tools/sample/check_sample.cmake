# Runs the generator into OUTPUT (through EMULATOR when cross-built) and
# compares every file it writes with the one in COMMITTED.
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND ${EMULATOR} "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "make_sample failed: ${status}")
endif()
file(GLOB_RECURSE written RELATIVE "${OUTPUT}" "${OUTPUT}/*")
if(NOT written)
    message(FATAL_ERROR "make_sample wrote nothing")
endif()
foreach(name ${written})
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/${name}" "${COMMITTED}/${name}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "samples/${name} is not what make_sample writes; regenerate it")
    endif()
endforeach()
