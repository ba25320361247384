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

# Every message names its line; standard error lists them with the count.
set(stdin)
batch(1 "${WORK}/mixed.csv")
expect("line 3: 5 cells where the header has 8" "${err}" "standard error")
expect("1 of 3 rows have a message" "${err}" "standard error")

# A results file only where a regular file is or may be: a folder is refused before any work,
# with its reason, and leaves nothing behind.
file(MAKE_DIRECTORY "${WORK}/folder")
batch(2 "${WORK}/good.csv" -o "${WORK}/folder")
expect("it is a folder, not a regular file" "${err}" "a folder as target")
batch(2 "${WORK}/good.csv" -o "${WORK}/no/such/folder/results.csv")
expect("results.csv: " "${err}" "a target in a missing folder")
batch(2 "${WORK}/folder")
expect("cannot read" "${err}" "a folder as input")

# The same results from one thread and from many, byte for byte.
batch(1 "${WORK}/mixed.csv" -j 1 -o "${WORK}/one.csv")
batch(1 "${WORK}/mixed.csv" -j 5 -o "${WORK}/five.csv")
file(SHA256 "${WORK}/one.csv" one)
file(SHA256 "${WORK}/five.csv" five)
if(NOT one STREQUAL five)
    message(FATAL_ERROR "-j 1 and -j 5 differ")
endif()
batch(2 "${WORK}/good.csv" -j 0)
batch(2 "${WORK}/good.csv" --names units)
batch(0 "${WORK}/good.csv" --names readable)
expect("Partial current efficiency of element 1 (%)" "${out}" "--names readable")

# An existing file is replaced whole (on Windows by the system's own replace).
file(WRITE "${WORK}/replaced.csv" "old rows\n")
batch(0 "${WORK}/good.csv" -o "${WORK}/replaced.csv")
file(READ "${WORK}/replaced.csv" replaced)
expect("Copper,,,2,,,100,0,,1.5,3600,100,2,3,63.270391" "${replaced}" "the file replaced")
string(FIND "${replaced}" "old rows" old)
if(NOT old EQUAL -1)
    message(FATAL_ERROR "the old rows stayed: ${replaced}")
endif()
file(GLOB leftovers "${WORK}/*.tmp*")
if(leftovers)
    message(FATAL_ERROR "temporary files left behind: ${leftovers}")
endif()

if(EMULATOR)
    batch(0 "/?")
    expect("Usage: ionvale-batch" "${out}" "/? on Windows")
    return()
endif()

# What follows needs the POSIX shell and its files: devices, FIFOs, links, modes, limits.
function(shell expected_status script)
    execute_process(COMMAND sh -c "${script}" RESULT_VARIABLE status
        OUTPUT_VARIABLE out ERROR_VARIABLE err WORKING_DIRECTORY "${WORK}")
    if(NOT status STREQUAL "${expected_status}")
        message(FATAL_ERROR "${script}: exit ${status}, not ${expected_status}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()
function(expect_file path text)
    file(READ "${path}" content)
    if(NOT content STREQUAL text)
        message(FATAL_ERROR "${path} holds\n${content}\nnot\n${text}")
    endif()
endfunction()
function(expect_no_temporary)
    file(GLOB leftovers "${WORK}/*.tmp*" "${WORK}/folder/*")
    if(leftovers)
        message(FATAL_ERROR "temporary files left behind: ${leftovers}")
    endif()
endfunction()
set(B "'${BATCH}'")

# A FIFO as target is refused at once (it is never opened: nobody would read it).
shell(0 "mkfifo target.fifo")
batch(2 "${WORK}/good.csv" -o "${WORK}/target.fifo")
expect("target.fifo: it is a FIFO, not a regular file" "${err}" "a FIFO as target")
shell(0 "test -p target.fifo")

# Any readable stream as input: a pipe, a FIFO, a process's output.
shell(0 "cat good.csv | ${B} -")
expect("63.270391" "${out}" "a pipe as input")
shell(0 "mkfifo input.fifo && (cat good.csv > input.fifo &) && ${B} input.fifo")
expect("63.270391" "${out}" "a FIFO as input")

# A link is followed: the file it names gets the results, the link stays a link. An existing file
# keeps its mode.
file(WRITE "${WORK}/old.csv" "old\n")
shell(0 "chmod 640 old.csv && ln -s old.csv link.csv")
batch(0 "${WORK}/good.csv" -o "${WORK}/link.csv")
shell(0 "test -L link.csv && stat -c %a old.csv")
expect("640" "${out}" "the mode of the file replaced")
file(READ "${WORK}/old.csv" replaced)
expect("63.270391" "${replaced}" "the file the link names")
expect_no_temporary()

# A write that fails leaves the old file whole and no temporary: the disk's size limit, a full
# device as standard output, a folder nobody may write into.
file(WRITE "${WORK}/kept.csv" "kept\n")
string(REPEAT "Copper,2,100,1.5,3600,100,2,3\r\n" 300 rows)
file(WRITE "${WORK}/long.csv" "Element1,v1,p1,W,t,Area,I,Volt\r\n${rows}")
shell(2 "ulimit -f 8 && exec ${B} long.csv -o kept.csv")
expect("cannot write kept.csv: File too large" "${err}" "the size limit")
expect_file("${WORK}/kept.csv" "kept\n")
expect_no_temporary()
shell(2 "exec ${B} good.csv > /dev/full")
expect("standard output: No space left on device" "${err}" "a full device")
shell(0 "id -u")
if(NOT out MATCHES "^0")
    shell(0 "chmod 555 folder")
    batch(2 "${WORK}/good.csv" -o "${WORK}/folder/results.csv")
    expect("Permission denied" "${err}" "a read-only folder")
    shell(0 "chmod 755 folder")
endif()

# A run stopped by SIGTERM while it writes leaves the old file whole and no temporary.
shell(0 "mkfifo slow.fifo && (${B} slow.fifo -o kept.csv 2>/dev/null & echo $! > pid) && exec 3> slow.fifo && cat long.csv >&3 && while ! ls kept.csv.tmp* >/dev/null 2>&1; do sleep 0.05; done; kill -TERM $(cat pid); exec 3>&-; while kill -0 $(cat pid) 2>/dev/null; do sleep 0.05; done")
expect_file("${WORK}/kept.csv" "kept\n")
expect_no_temporary()
