// The empty unit through which the build makes the shared precompiled headers (cmake/KesModule.cmake).
