# The movie's video export: MP4 through FFmpeg's libraries against the same frames written as PNG files.
kes_benchmark(movie_export SOURCES ${CMAKE_CURRENT_LIST_DIR}/movie_export_bench.cpp LIBS kes_views2d)
