# The Debian package: cpack -G DEB (scripts/package.sh). Its dependencies
# come from the binary through dpkg-shlibdeps: Qt's, and OpenCV's core and
# imgproc (libopencv-core406, libopencv-imgproc406) for the picture reader,
# whose digit network is compiled in and needs no font or data package.
set(CPACK_PACKAGE_NAME sudoku-aid)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The sudoku-aid authors")
set(CPACK_PACKAGE_CONTACT "${SUDOKU_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Solve Sudoku puzzles by hand, with pencil marks and checks")
# Lines of at most 80 columns, as the control file shows them after its leading blank.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "sudoku-aid shows a 9x9 Sudoku board and helps you solve it yourself: place\n"
    "digits and pencil marks with the mouse or the keys, mark the digits each cell\n"
    "still allows, count repeated digits, undo every change, check the board, ask\n"
    "for a hint, deal new puzzles of five levels, and keep boards in plain text\n"
    "files. It speaks English, Slovak and Czech.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in the user's language; the program runs without them, in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
