# OpenCV's resize is the reference of the halving benchmark only; nothing else links it.
find_path(KES_OPENCV_INCLUDE opencv2/imgproc.hpp PATH_SUFFIXES opencv4 REQUIRED)
find_library(KES_OPENCV_CORE opencv_core REQUIRED)
find_library(KES_OPENCV_IMGPROC opencv_imgproc REQUIRED)
kes_benchmark(imaging_scale SOURCES ${CMAKE_CURRENT_LIST_DIR}/imaging_scale_bench.cpp
  LIBS vesk_imaging ${KES_OPENCV_IMGPROC} ${KES_OPENCV_CORE})
target_include_directories(imaging_scale SYSTEM PRIVATE ${KES_OPENCV_INCLUDE})
