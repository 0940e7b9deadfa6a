# Runs one fuzz target for MENSORA_FUZZ_SECONDS (default 60) from its seed
# corpus. New inputs go to a working corpus in the build folder, never into
# the seeds; a crash leaves its input there too. The final figures are kept
# in stats.txt beside them.
#   cmake -DFUZZER=<program> -DSEEDS=<folder> -DWORK=<folder> -DOPTIONS=<list> -P run_fuzzer.cmake
set(seconds 60)
if(DEFINED ENV{MENSORA_FUZZ_SECONDS})
    set(seconds $ENV{MENSORA_FUZZ_SECONDS})
endif()

file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(
    COMMAND ${FUZZER} -max_total_time=${seconds} -timeout=10 -print_final_stats=1
        -artifact_prefix=${WORK}/ ${OPTIONS} ${WORK}/corpus ${SEEDS}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
)
file(WRITE ${WORK}/log.txt "${output}")
string(REGEX MATCHALL "stat::[a-z_]+: *[0-9]+" stats "${output}")
list(JOIN stats "\n" stats)
file(WRITE ${WORK}/stats.txt "${stats}\n")
message("${stats}")
if(NOT result EQUAL 0)
    # The report is at the end, after the progress lines.
    string(LENGTH "${output}" length)
    math(EXPR start "${length} > 12000 ? ${length} - 12000 : 0")
    string(SUBSTRING "${output}" ${start} -1 report)
    message("${report}")
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}")
endif()
