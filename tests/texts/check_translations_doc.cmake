# Fails when docs/translations.md no longer matches what facedown-text-table prints.
# Expects TOOL (the tool's path), DOC (the committed file) and OUT (a scratch file).
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "facedown-text-table failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DOC} ${OUT} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${DOC} is out of date with the text catalogue; rebuild it with "
                        "'cmake --build --preset debug --target translations-doc' and commit it")
endif()
