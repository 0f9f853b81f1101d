# Runs debian_changelog() as the build does, on a changelog of the test's own.
# cmake -DMODULE=<DebianChangelog.cmake> -DCHANGELOG=<md> -DVERSION=<version> -DOUTPUT=<file>
#     -P make_changelog.cmake; the newest release's date goes to <file>.date.
include(${MODULE})
debian_changelog(CHANGELOG ${CHANGELOG} PACKAGE sudoku-aid VERSION ${VERSION}
    MAINTAINER "Tester <tester@example.invalid>" OUTPUT ${OUTPUT} DATE_VARIABLE newestDate)
file(WRITE ${OUTPUT}.date "${newestDate}")
