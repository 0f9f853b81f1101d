# The Debian changelog of the package, made from CHANGELOG.md:
#
#   debian_changelog(CHANGELOG <CHANGELOG.md> PACKAGE <name> VERSION <version>
#       MAINTAINER <"Name <address>"> OUTPUT <file> [DATE_VARIABLE <variable>])
#
# CHANGELOG.md lists the releases newest first, each a heading "## <version> - <YYYY-MM-DD>"
# followed by items "- text", continued on lines indented by two blanks. Text before the first
# heading is not part of any release. The newest release must be VERSION: the version is set
# once, in CMakeLists.txt, and this is where a forgotten entry is caught. Each entry is dated
# from its heading, never from the clock, so that the package builds the same every time.
# DATE_VARIABLE receives the newest release's date as written.

# Semicolons, brackets and backslashes would split, join or escape CMake list elements; they
# stand in for themselves as control characters until the text is written.
string(ASCII 1 changelogSemicolon)
string(ASCII 2 changelogOpenBracket)
string(ASCII 3 changelogCloseBracket)
string(ASCII 4 changelogBackslash)

set(ChangelogWidth 78) # lintian's limit is 80 columns
set(ChangelogHeading
    "^## ([0-9][0-9A-Za-z.+~]*) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")

# "Wed, 16 Dec 2026 00:00:00 +0000" for 2026, 12, 16: RFC 2822, as Debian changelogs date entries.
function(changelog_rfc2822_date year month day outVar)
    math(EXPR y "${year}")
    math(EXPR m "${month}")
    math(EXPR d "${day}")
    set(monthDays 31 28 31 30 31 30 31 31 30 31 30 31)
    math(EXPR by4 "${y} % 4")
    math(EXPR by100 "${y} % 100")
    math(EXPR by400 "${y} % 400")
    if((by4 EQUAL 0 AND NOT by100 EQUAL 0) OR by400 EQUAL 0)
        list(TRANSFORM monthDays REPLACE "^28$" 29)
    endif()
    if(m LESS 1 OR m GREATER 12)
        message(FATAL_ERROR "CHANGELOG.md: ${year}-${month}-${day} has no month ${m}")
    endif()
    math(EXPR monthIndex "${m} - 1")
    list(GET monthDays ${monthIndex} lastDay)
    if(d LESS 1 OR d GREATER lastDay)
        message(FATAL_ERROR "CHANGELOG.md: ${year}-${month}-${day} is no day of its month")
    endif()
    # Sakamoto's method: 0 is Sunday.
    set(monthOffsets 0 3 2 5 0 3 5 1 4 6 2 4)
    list(GET monthOffsets ${monthIndex} offset)
    if(m LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${d}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekdayName)
    list(GET months ${monthIndex} monthName)
    set(${outVar} "${weekdayName}, ${day} ${monthName} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The item's words as "  * " lines continued by "    " lines, none wider than ChangelogWidth
# unless a single word is.
function(changelog_wrap_item text outVar)
    string(REGEX REPLACE "[ \t]+" ";" words "${text}")
    set(lines "")
    set(line "  *")
    set(lineWords 0)
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(lineWords GREATER 0 AND length GREATER ChangelogWidth)
            string(APPEND lines "${line}\n")
            set(line "   ")
            set(lineWords 0)
        endif()
        string(APPEND line " ${word}")
        math(EXPR lineWords "${lineWords} + 1")
    endforeach()
    set(${outVar} "${lines}${line}\n" PARENT_SCOPE)
endfunction()

# Ends the release being read: its entry, with its items and trailer, joins the changelog.
macro(changelog_end_release)
    if(DEFINED releaseHeader)
        if(item STREQUAL "" AND releaseItems STREQUAL "")
            message(FATAL_ERROR "CHANGELOG.md: release ${releaseVersion} lists no changes")
        endif()
        changelog_end_item()
        if(NOT changelogText STREQUAL "")
            string(APPEND changelogText "\n")
        endif()
        string(APPEND changelogText "${releaseHeader}\n\n${releaseItems}\n"
            " -- ${ARG_MAINTAINER}  ${releaseDate}\n")
    endif()
endmacro()

macro(changelog_end_item)
    if(NOT item STREQUAL "")
        changelog_wrap_item("${item}" wrapped)
        string(APPEND releaseItems "${wrapped}")
        set(item "")
    endif()
endmacro()

macro(changelog_start_release lineNumber)
    string(REGEX MATCH "${ChangelogHeading}" heading "${line}")
    if(NOT heading)
        message(FATAL_ERROR "CHANGELOG.md:${lineNumber}: a release heading is "
            "\"## <version> - <YYYY-MM-DD>\", not \"${line}\"")
    endif()
    set(headingVersion ${CMAKE_MATCH_1})
    set(headingDate ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
    changelog_end_release() # the release before this one
    set(releaseVersion ${headingVersion})
    if(NOT DEFINED newestVersion)
        set(newestVersion ${releaseVersion})
        string(JOIN - newestDate ${headingDate})
    endif()
    changelog_rfc2822_date(${headingDate} releaseDate)
    set(releaseHeader "${ARG_PACKAGE} (${releaseVersion}) unstable; urgency=medium")
    set(releaseItems "")
    set(item "")
endmacro()

macro(changelog_read_line lineNumber)
    if(line MATCHES "^##")
        changelog_start_release(${lineNumber})
    elseif(NOT DEFINED releaseHeader OR line MATCHES "^[ \t]*$")
        # before the first release, or between paragraphs
    elseif(line MATCHES "^- (.*)$")
        changelog_end_item()
        set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  +(.*)$" AND NOT item STREQUAL "")
        string(APPEND item " ${CMAKE_MATCH_1}")
    else()
        message(FATAL_ERROR "CHANGELOG.md:${lineNumber}: a release holds only items \"- text\", "
            "continued by lines indented by two blanks, not \"${line}\"")
    endif()
endmacro()

function(debian_changelog)
    cmake_parse_arguments(PARSE_ARGV 0 ARG ""
        "CHANGELOG;PACKAGE;VERSION;MAINTAINER;OUTPUT;DATE_VARIABLE" "")
    unset(releaseHeader)
    unset(newestVersion)
    file(READ "${ARG_CHANGELOG}" markdown)
    string(REPLACE "\\" "${changelogBackslash}" markdown "${markdown}")
    string(REPLACE ";" "${changelogSemicolon}" markdown "${markdown}")
    string(REPLACE "[" "${changelogOpenBracket}" markdown "${markdown}")
    string(REPLACE "]" "${changelogCloseBracket}" markdown "${markdown}")
    string(REPLACE "\r" "" markdown "${markdown}")
    string(REPLACE "\n" ";" lines "${markdown}")

    set(changelogText "")
    set(lineNumber 0)
    foreach(line IN LISTS lines)
        math(EXPR lineNumber "${lineNumber} + 1")
        changelog_read_line(${lineNumber})
    endforeach()
    changelog_end_release()

    if(NOT DEFINED newestVersion)
        message(FATAL_ERROR "${ARG_CHANGELOG} lists no release")
    endif()
    if(NOT newestVersion STREQUAL ARG_VERSION)
        message(FATAL_ERROR "${ARG_CHANGELOG}: the newest release is ${newestVersion}, but "
            "the project's VERSION is ${ARG_VERSION}: add the release to CHANGELOG.md")
    endif()
    string(REPLACE "${changelogSemicolon}" ";" changelogText "${changelogText}")
    string(REPLACE "${changelogOpenBracket}" "[" changelogText "${changelogText}")
    string(REPLACE "${changelogCloseBracket}" "]" changelogText "${changelogText}")
    string(REPLACE "${changelogBackslash}" "\\" changelogText "${changelogText}")
    # Rewritten only when it changes, so that an unchanged changelog is not compressed again.
    set(written "")
    if(EXISTS "${ARG_OUTPUT}")
        file(READ "${ARG_OUTPUT}" written)
    endif()
    if(NOT written STREQUAL changelogText)
        file(WRITE "${ARG_OUTPUT}" "${changelogText}")
    endif()
    if(ARG_DATE_VARIABLE)
        set(${ARG_DATE_VARIABLE} ${newestDate} PARENT_SCOPE)
    endif()
endfunction()
