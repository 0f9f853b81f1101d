# The Debian package: cpack -G DEB (scripts/package.sh). Its dependencies
# come from the binary through dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME sudoku-aid)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The sudoku-aid developers")
set(CPACK_PACKAGE_CONTACT "The sudoku-aid developers <sudoku-aid@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Solve Sudoku puzzles by hand, with pencil marks and checks")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "sudoku-aid shows a 9x9 Sudoku board and helps you solve it yourself: place digits\n"
    "and pencil marks with the mouse, mark the digits each cell still allows, count\n"
    "repeated digits, and keep boards in plain text files.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
