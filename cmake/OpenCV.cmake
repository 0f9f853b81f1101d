# OpenCV's modules as Debian's packages of single modules install them
# (libopencv-core-dev, libopencv-imgproc-dev, ...), as imported targets
# OpenCV::<module>: libopencv-dev, which carries OpenCV's own CMake files,
# would bring every module and its dependencies.
find_path(SUDOKU_OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
foreach(module core imgproc imgcodecs ml)
    if(NOT TARGET OpenCV::${module})
        find_library(SUDOKU_OPENCV_${module} opencv_${module})
        if(SUDOKU_OPENCV_${module})
            add_library(OpenCV::${module} UNKNOWN IMPORTED GLOBAL)
            # The headers are the system's: not warning-free in C++20.
            set_target_properties(OpenCV::${module} PROPERTIES
                IMPORTED_LOCATION ${SUDOKU_OPENCV_${module}}
                INTERFACE_INCLUDE_DIRECTORIES ${SUDOKU_OPENCV_INCLUDE_DIR})
        endif()
    endif()
endforeach()
