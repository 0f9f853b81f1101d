# Builds a probe of tests/layers/CMakeLists.txt: its control must compile, and its broken twin
# must fail for want of the forbidden header, not for another error.
# Usage: cmake -D build=<build dir> -D probe=<name> -D header=<header> -P probe_test.cmake

function(build_probe target)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target ${target}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(result ${result} PARENT_SCOPE)
    set(output "${output}" PARENT_SCOPE)
endfunction()

build_probe(${probe}_control)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${probe} does not compile even without ${header}:\n${output}")
endif()

build_probe(${probe}_broken)
if(result EQUAL 0)
    message(FATAL_ERROR "${probe} compiles with ${header}: the layers' rule is broken\n${output}")
endif()
# Its one error is the header's absence, as GCC or Clang says it.
string(REGEX MATCHALL "error: [^\n]*" errors "${output}")
if(NOT errors STREQUAL "error: ${header}: No such file or directory"
        AND NOT errors STREQUAL "error: '${header}' file not found")
    message(FATAL_ERROR "${probe} fails to compile, but not only for want of ${header}:\n${output}")
endif()
message("${probe} compiles, but not with ${header}")
