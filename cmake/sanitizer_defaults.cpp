// The sanitizer settings of every program of a sanitized build (tests, tools, the application, fuzz targets), linked
// into each of them by cmake/KesModule.cmake (kes_link_sanitizer_defaults), so that a program started by hand, by a
// test or by a build step behaves as the tests do. Options given in ASAN_OPTIONS or LSAN_OPTIONS still apply on top.

// The sanitizer runtime of this toolchain can misread a dynamic TLS block of glibc 2.36 (Mesa's drivers have them)
// and crash its leak check at exit ("Tracer caught signal 11" in ScanRangeForPointers), so it does not track
// __tls_get_addr: the leak check then treats dynamic TLS like other unscanned memory, which can only add reports,
// never hide one.
// The reports inside system libraries that are left out are listed, with their reasons, in KES_ASAN_SUPPRESSIONS
// (cmake/asan-suppressions.txt).
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0:suppressions=\"" KES_ASAN_SUPPRESSIONS "\"";
}

// Memory that system libraries keep for the life of the process and never free; LeakSanitizer leaves allocations
// made inside them out of its report, so that a leak of our own still fails the program.
// - Mesa's software rasteriser keeps a buffer of about 1 MB and a little per surface once a multisampled context has
//   been made in the process.
// - fontconfig keeps the patterns of the fonts that text drawing looked up (through Cairo) in its caches until FcFini,
//   which a program does not call (the tests do, testing/desktop/font_caches.h). fontconfig is built without frame
//   pointers, so the report's stack ends inside it and cannot tell who asked for the font: every allocation made
//   inside fontconfig is left out.
// - SDL2 connects to the session's D-Bus when its video starts; libdbus keeps its connection data until
//   dbus_shutdown, which SDL 2.26 does not call when it quits.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri.so\n"
           "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
