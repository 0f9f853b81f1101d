# The package's copyright file in Debian's machine-readable format, made from LICENSE so that
# the licence's text is written once:
#
#   debian_copyright(LICENSE <LICENSE> UPSTREAM_NAME <name> OUTPUT <file>)
#
# LICENSE holds an optional title line, one "Copyright (c) <years> <holders>" line, and then
# the MIT licence's text, which becomes the "License: MIT" paragraph.
function(debian_copyright)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "LICENSE;UPSTREAM_NAME;OUTPUT" "")
    file(READ "${ARG_LICENSE}" license)
    if(NOT license MATCHES "(^|\n)Copyright \\(c\\) ([^\n]+)\n(.*)$")
        message(FATAL_ERROR "${ARG_LICENSE} has no line \"Copyright (c) <years> <holders>\"")
    endif()
    set(holders "${CMAKE_MATCH_2}")
    string(STRIP "${CMAKE_MATCH_3}" text)
    # In a paragraph every line of the text starts with a blank, and an empty line is " .".
    string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
    string(REPLACE "\n" "\n " text "${text}")
    file(CONFIGURE OUTPUT "${ARG_OUTPUT}" CONTENT [[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: @ARG_UPSTREAM_NAME@

Files: *
Copyright: @holders@
License: MIT
 @text@
]] @ONLY)
endfunction()
