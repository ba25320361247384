# Runs ionvale-batch with the arguments of each case and checks its exit status, its output and
# that its input is left alone.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(batch expected_status)
    execute_process(COMMAND ${EMULATOR} "${BATCH}" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err ${stdin})
    if(NOT status STREQUAL "${expected_status}")
        message(FATAL_ERROR "ionvale-batch ${ARGN}: exit ${status}, not ${expected_status}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect text haystack what)
    string(FIND "${haystack}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${what} lacks '${text}':\n${haystack}")
    endif()
endfunction()

set(good "Element1,v1,p1,W,t,Area,I,Volt\r\nCopper,2,100,1.5,3600,100,2,3\r\n")
set(mixed "${good}Copper,2,100,1.5,3600\r\nGold,1,100,0.0312,97.5,3.7,0.25,2.05\r\n")
file(WRITE "${WORK}/good.csv" "${good}")
file(WRITE "${WORK}/mixed.csv" "${mixed}")

batch(0 --help)
expect("Usage: ionvale-batch RUNS.csv [-o RESULTS.csv]" "${out}" "--help")
batch(0 --version)
expect("ionvale-batch " "${out}" "--version")
batch(2)
batch(2 "${WORK}/good.csv" -o)
batch(2 "${WORK}/good.csv" --colour)
batch(2 "${WORK}/missing.csv")
expect("missing.csv" "${err}" "an unreadable file's message")

# Every row computed: results to standard output, in the digits the window shows.
batch(0 "${WORK}/good.csv")
expect("63.270391,1.265408" "${out}" "the typical copper deposit")

# A malformed row gets its line; the row after it still computes. Results to a file.
batch(1 "${WORK}/mixed.csv" -o "${WORK}/results.csv")
file(READ "${WORK}/results.csv" results)
expect("line 3: 5 cells where the header has 8" "${results}" "the results")
expect("Gold,,,1,,,100,0,,0.0312,97.5,3.7,0.25,2.05," "${results}" "the gold row")
file(GLOB leftovers "${WORK}/*.tmp*")
if(leftovers)
    message(FATAL_ERROR "temporary files left behind: ${leftovers}")
endif()

# Never over its input, by whatever name.
batch(2 "${WORK}/mixed.csv" -o "${WORK}/../runs/mixed.csv")
file(WRITE "${WORK}/expected.csv" "${mixed}")
file(SHA256 "${WORK}/mixed.csv" now)
file(SHA256 "${WORK}/expected.csv" before)
if(NOT now STREQUAL before)
    message(FATAL_ERROR "the input was overwritten")
endif()

# Standard input to standard output.
set(stdin INPUT_FILE "${WORK}/good.csv")
batch(0 - -o -)
expect("63.270391" "${out}" "the results from standard input")
