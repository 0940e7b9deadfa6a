# Runs lupdate over SOURCES into a copy of each of CATALOGUES, in WORK, and
# fails where a copy holds a message that is new or unfinished, that the
# sources no longer have, or whose translation is empty.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults 0)
foreach(catalogue IN LISTS CATALOGUES)
    get_filename_component(name ${catalogue} NAME)
    file(COPY ${catalogue} DESTINATION ${WORK})
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${WORK}/${name}
        RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
    if(failed)
        message(SEND_ERROR "lupdate failed on ${name}: ${errors}")
    endif()
    file(READ ${WORK}/${name} content)
    string(REGEX MATCHALL "<translation( type=\"(unfinished|vanished|obsolete)\")?( */>|></translation>)|type=\"(unfinished|vanished|obsolete)\"[^<]*"
        unfinished "${content}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        message(SEND_ERROR "${name}: ${unfinished}")
        math(EXPR faults "${faults} + ${count}")
    endif()
endforeach()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} messages are not translated; run the mensora_shell_lupdate target, translate them with Qt Linguist and build again")
endif()
