#include "platform/wkhtmltox/wkhtmltox.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::string>
Arguments(const std::function<void(wkhtmltopdf_global_settings*, wkhtmltopdf_object_settings*)>& set)
{
    wkhtmltopdf_global_settings* globals = wkhtmltopdf_create_global_settings();
    wkhtmltopdf_object_settings* object = wkhtmltopdf_create_object_settings();
    set(globals, object);
    wkhtmltopdf_converter* converter = wkhtmltopdf_create_converter(globals);
    wkhtmltopdf_add_object(converter, object, nullptr);
    std::vector<std::string> argv = Wkhtmltox::ArgumentVector(converter);
    wkhtmltopdf_destroy_converter(converter);
    return argv;
}

TEST(WkhtmltoxTest, SettingsBecomeTheProgramsArgumentVector)
{
    const std::vector<std::string> argv = Arguments(
        [](wkhtmltopdf_global_settings* g, wkhtmltopdf_object_settings* o)
        {
            EXPECT_EQ(wkhtmltopdf_set_global_setting(g, "out", "/tmp/a b.pdf"), 1);
            EXPECT_EQ(wkhtmltopdf_set_global_setting(g, "margin.top", "2.2cm"), 1);
            EXPECT_EQ(wkhtmltopdf_set_global_setting(g, "margin.left", "2.2cm"), 1);
            EXPECT_EQ(wkhtmltopdf_set_object_setting(o, "page", "/tmp/result.html"), 1);
            EXPECT_EQ(wkhtmltopdf_set_object_setting(o, "web.enableIntelligentShrinking", "false"), 1);
            EXPECT_EQ(wkhtmltopdf_set_object_setting(o, "web.defaultEncoding", "UTF-8"), 1);
            EXPECT_EQ(wkhtmltopdf_set_object_setting(o, "web.enableJavascript", "true"), 1);
            EXPECT_EQ(wkhtmltopdf_set_object_setting(o, "load.blockLocalFileAccess", "true"), 1);
            EXPECT_EQ(wkhtmltopdf_set_object_setting(o, "load.allow", "/usr/share/javascript/mathjax"), 1);
            EXPECT_EQ(wkhtmltopdf_set_object_setting(o, "load.windowStatus", "done"), 1);
        });
    const std::vector<std::string> expected = {"/usr/bin/env",
                                               "QT_QPA_PLATFORM=offscreen",
                                               "/usr/bin/wkhtmltopdf",
                                               "--quiet",
                                               "--margin-top",
                                               "2.2cm",
                                               "--margin-left",
                                               "2.2cm",
                                               "page",
                                               "/tmp/result.html",
                                               "--disable-smart-shrinking",
                                               "--encoding",
                                               "UTF-8",
                                               "--enable-javascript",
                                               "--disable-local-file-access",
                                               "--allow",
                                               "/usr/share/javascript/mathjax",
                                               "--window-status",
                                               "done",
                                               "/tmp/a b.pdf"};
    EXPECT_EQ(argv, expected);
}

TEST(WkhtmltoxTest, ValuesThatCouldActAsSwitchesOrAreMalformedAreRefused)
{
    struct Case
    {
        const char* what;
        bool global;
        const char* name;
        const char* value;
    };
    const Case cases[] = {{"margin that is no length", true, "margin.top", "--quiet"},
                          {"margin with an unknown unit", true, "margin.left", "2furlong"},
                          {"unknown global setting", true, "colorMode", "Grayscale"},
                          {"encoding with a blank", false, "web.defaultEncoding", "UTF-8 --x"},
                          {"flag that is neither true nor false", false, "web.enableJavascript", "yes"},
                          {"unknown object setting", false, "load.jsdelay", "200"}};
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 wkhtmltopdf_global_settings* g = wkhtmltopdf_create_global_settings();
                                 wkhtmltopdf_object_settings* o = wkhtmltopdf_create_object_settings();
                                 EXPECT_EQ(c.global ? wkhtmltopdf_set_global_setting(g, c.name, c.value)
                                                    : wkhtmltopdf_set_object_setting(o, c.name, c.value),
                                           0);
                                 wkhtmltopdf_converter* converter = wkhtmltopdf_create_converter(g);
                                 wkhtmltopdf_add_object(converter, o, nullptr);
                                 wkhtmltopdf_destroy_converter(converter);
                             });
    // Paths that begin with '-' still reach the program as paths.
    const std::vector<std::string> argv = Arguments(
        [](wkhtmltopdf_global_settings* g, wkhtmltopdf_object_settings* o)
        {
            wkhtmltopdf_set_global_setting(g, "out", "-o.pdf");
            wkhtmltopdf_set_object_setting(o, "page", "--help");
        });
    EXPECT_EQ(argv.back(), "./-o.pdf");
    EXPECT_EQ(argv[argv.size() - 2], "./--help");
}

TEST(WkhtmltoxTest, AConversionWithoutPageOrOutputFailsThroughTheErrorCallback)
{
    static std::string lastError;
    wkhtmltopdf_converter* converter = wkhtmltopdf_create_converter(wkhtmltopdf_create_global_settings());
    wkhtmltopdf_set_error_callback(converter, [](wkhtmltopdf_converter*, const char* text) { lastError = text; });
    EXPECT_EQ(wkhtmltopdf_convert(converter), 0);
    EXPECT_FALSE(lastError.empty());
    wkhtmltopdf_destroy_converter(converter);
}
} // namespace
