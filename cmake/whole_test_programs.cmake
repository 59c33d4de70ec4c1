# Under an emulator each start of a test program costs more than most cases take: with
# TARNBELL_TEST_PROGRAMS_WHOLE each unit-test program is one test, run once, and writes the
# result of every case to Testing/gtest/PROGRAM.xml. Included after GoogleTest's module,
# this stands in for its gtest_discover_tests.
option(TARNBELL_TEST_PROGRAMS_WHOLE "Run each unit-test program once rather than once per case" OFF)
if(TARNBELL_TEST_PROGRAMS_WHOLE)
    set(gtest_reports ${PROJECT_BINARY_DIR}/Testing/gtest)
    if(WIN32 AND CMAKE_HOST_UNIX)
        # Wine shows the build machine's root as drive Z:.
        set(gtest_reports Z:${gtest_reports})
    endif()
    function(gtest_discover_tests target)
        cmake_parse_arguments(PARSE_ARGV 1 discovery "" "DISCOVERY_MODE" "PROPERTIES")
        add_test(NAME ${target} COMMAND ${target} --gtest_output=xml:${gtest_reports}/${target}.xml)
        if(discovery_PROPERTIES)
            set_tests_properties(${target} PROPERTIES ${discovery_PROPERTIES})
        endif()
    endfunction()
endif()
