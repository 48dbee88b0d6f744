# The include check's own test: configures the fixture project beside this file, whose files each break one rule of
# tools/includes or none, builds its check, and expects the build to stop with exactly one message for each broken
# rule. A slip in the check that lets a fault through, or that faults a clean file, fails here.
# Takes WORK (a folder of the test's own, emptied first), GENERATOR and COMPILER (those of the build).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/fixture -B ${WORK} -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${COMPILER}
    RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "The fixture project did not configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --target include_check
    RESULT_VARIABLE checked OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(checked EQUAL 0)
    message(FATAL_ERROR "The include check passed files that break its rules:\n${output}")
endif()

# What the check says of each file, in the order it reads them.
set(expected
    # A folder of ours that the target does not link (a library: does not name), however the line reaches it.
    "src/platform/ui/reached.cpp:4: platform_ui links nothing of core/: #include \"core/core.h\""
    "src/stats/climbs.cpp:1: stats links nothing of tracker/: #include \"../tracker/list.h\""
    "src/stats/climbs.cpp:2: stats links nothing of tracker/: #include \"stats/../tracker/list.h\""
    "src/stats/climbs.cpp:3: stats links nothing of tracker/: #include <tracker/list.h>"
    "src/stats/otherfolder.cpp:2: stats links nothing of tracker/: #include \"tracker/list.h\""
    # A Qt module that the target does not link.
    "src/stats/qtmodule.cpp:4: stats does not link QtWidgets: #include <QtWidgets/QWidget>"
    # A library linked, but none of its headers included.
    "stats links platform but includes none of its headers")
# Every line of the report that names a file or a library, so that a message about a clean file shows too.
string(REGEX MATCHALL "\n    [^\n]*" reported "${output}")
list(TRANSFORM reported STRIP)
if(NOT reported STREQUAL expected)
    list(JOIN expected "\n  " expected_text)
    list(JOIN reported "\n  " reported_text)
    message(FATAL_ERROR "The include check's report differs.\nExpected:\n  ${expected_text}\nReported:\n  "
        "${reported_text}\nThe whole build's output:\n${output}")
endif()
