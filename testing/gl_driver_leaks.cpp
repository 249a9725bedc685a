// Mesa's software rasteriser keeps, and never frees, a buffer of about 1 MB and a little per surface once a
// multisampled context has been made in the process. That memory is the driver's, not ours: LeakSanitizer is told to
// leave allocations made inside the driver out of its report, so that the tests that use multisampling still catch
// our own leaks.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri.so\n";
}
