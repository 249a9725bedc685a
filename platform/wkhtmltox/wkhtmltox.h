// The HTML-to-PDF calls of the report, in the form of the wkhtmltox C interface, carried out by the wkhtmltopdf
// program. A converter turns the settings into the program's argument vector and runs it through the platform
// process call (no shell, absolute program path) without a display (QT_QPA_PLATFORM=offscreen).
//
// Settings understood (unknown names are refused with 0 by the setters):
//   global "out" (the PDF path, required), "margin.top", "margin.left", "margin.bottom", "margin.right"
//   object "page" (the HTML file, required), "web.enableIntelligentShrinking", "web.defaultEncoding",
//          "web.enableJavascript", "load.blockLocalFileAccess", and two of this layer's own:
//          "load.allow" (a folder the page may read while local file access is blocked; repeatable, each call adds
//          one) and "load.windowStatus" (the conversion waits until the page's scripts set window.status to it).
// Object data passed to wkhtmltopdf_add_object inline is not supported: the page is always a file.
//
// Ownership: a converter takes over its global settings and every object settings added to it, and frees them
// with itself. The callbacks run on the calling thread, inside wkhtmltopdf_convert.
#pragma once

#include <string>
#include <vector>

struct wkhtmltopdf_global_settings;
struct wkhtmltopdf_object_settings;
struct wkhtmltopdf_converter;

using wkhtmltopdf_str_callback = void (*)(wkhtmltopdf_converter* converter, const char* text);
using wkhtmltopdf_int_callback = void (*)(wkhtmltopdf_converter* converter, int value);
using wkhtmltopdf_void_callback = void (*)(wkhtmltopdf_converter* converter);

// Counts the starts; 1 on success. The graphics flag is ignored: the program never uses a display.
int wkhtmltopdf_init(int use_graphics);
int wkhtmltopdf_deinit();

wkhtmltopdf_global_settings* wkhtmltopdf_create_global_settings();
int wkhtmltopdf_set_global_setting(wkhtmltopdf_global_settings* settings, const char* name, const char* value);
wkhtmltopdf_object_settings* wkhtmltopdf_create_object_settings();
int wkhtmltopdf_set_object_setting(wkhtmltopdf_object_settings* settings, const char* name, const char* value);

wkhtmltopdf_converter* wkhtmltopdf_create_converter(wkhtmltopdf_global_settings* settings);
void wkhtmltopdf_destroy_converter(wkhtmltopdf_converter* converter);
void wkhtmltopdf_set_progress_changed_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_int_callback cb);
void wkhtmltopdf_set_phase_changed_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_void_callback cb);
void wkhtmltopdf_set_error_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_str_callback cb);
void wkhtmltopdf_set_warning_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_str_callback cb);
void wkhtmltopdf_add_object(wkhtmltopdf_converter* converter, wkhtmltopdf_object_settings* settings, const char* data);
// Runs the program; 1 when it ended with 0 and the PDF exists and is not empty, else 0 (the error callback has
// been told why).
int wkhtmltopdf_convert(wkhtmltopdf_converter* converter);
// 0: no HTTP error is known (pages are local files).
int wkhtmltopdf_http_error_code(wkhtmltopdf_converter* converter);
int wkhtmltopdf_current_phase(wkhtmltopdf_converter* converter);
int wkhtmltopdf_phase_count(wkhtmltopdf_converter* converter);
const char* wkhtmltopdf_phase_description(wkhtmltopdf_converter* converter, int phase);

namespace Wkhtmltox
{
// The program that converts (an absolute path; by default the Debian program "/usr/bin/wkhtmltopdf").
void SetProgram(const std::string& absolutePath);
const std::string& GetProgram();
// Longest time one conversion may take before the program is stopped and the conversion fails.
void SetTimeoutMs(unsigned timeoutMs);

// The argument vector the converter runs (for tests and logs): the environment program that sets
// QT_QPA_PLATFORM=offscreen, the converter program, its switches, the pages and the PDF path.
std::vector<std::string> ArgumentVector(const wkhtmltopdf_converter* converter);
} // namespace Wkhtmltox
