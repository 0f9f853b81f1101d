# The release being built, as CHANGELOG.md describes it, and who answers for its package.

# The project has no public address yet: an address under .invalid, a domain reserved never to
# exist (RFC 6761), says so honestly while the field stays well-formed.
set(SUDOKU_MAINTAINER "The sudoku-aid authors <sudoku-aid@sudoku-aid.invalid>")

# Made while configuring, and again whenever CHANGELOG.md changes; this is where a project
# VERSION without its entry in CHANGELOG.md stops the build.
include(${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
debian_changelog(CHANGELOG ${PROJECT_SOURCE_DIR}/CHANGELOG.md PACKAGE ${PROJECT_NAME}
    VERSION ${PROJECT_VERSION} MAINTAINER "${SUDOKU_MAINTAINER}"
    OUTPUT ${PROJECT_BINARY_DIR}/docs/changelog DATE_VARIABLE SUDOKU_RELEASE_DATE)
