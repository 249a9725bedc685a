// The conversion of the report's HTML into the PDF through the HTML-to-PDF layer, with the fallback through a
// private temporary folder when the chosen path cannot be written by the converter.
#include "app/report/pdf_generator.h"
#include "platform/basilo/directories.h"
#include "platform/plog/log.h"
#include "platform/wkhtmltox/wkhtmltox.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace
{
void OnConversionProgress(wkhtmltopdf_converter*, int percent)
{
    PLOG_VERBOSE_("OnConversionProgress") << percent << "%";
}

void OnConversionPhase(wkhtmltopdf_converter* converter)
{
    PLOG_VERBOSE_("OnConversionPhase") << wkhtmltopdf_phase_description(converter,
                                                                        wkhtmltopdf_current_phase(converter));
}

void OnConversionError(wkhtmltopdf_converter*, const char* message)
{
    std::fprintf(stderr, "Error: %s\n", message);
}

void OnConversionWarning(wkhtmltopdf_converter*, const char* message)
{
    std::fprintf(stderr, "Warning: %s\n", message);
}

std::string FolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::absolute(std::filesystem::path(path)).parent_path();
    return folder.string();
}

std::vector<std::string>& FallbackFolders()
{
    static std::vector<std::string> folders;
    return folders;
}
} // namespace

namespace ReportConversion
{
void SetFallbackFolders(std::vector<std::string> folders)
{
    FallbackFolders() = std::move(folders);
}
} // namespace ReportConversion

int CPDFGenerator::Save(const std::string& html, const std::string& pdf)
{
    wkhtmltopdf_global_settings* globals = wkhtmltopdf_create_global_settings();
    wkhtmltopdf_set_global_setting(globals, "out", pdf.c_str());
    wkhtmltopdf_set_global_setting(globals, "margin.top", "2.2cm");
    wkhtmltopdf_set_global_setting(globals, "margin.left", "2.2cm");
    wkhtmltopdf_object_settings* object = wkhtmltopdf_create_object_settings();
    wkhtmltopdf_set_object_setting(object, "page", html.c_str());
    wkhtmltopdf_set_object_setting(object, "web.enableIntelligentShrinking", "false");
    wkhtmltopdf_set_object_setting(object, "web.defaultEncoding", "UTF-8");
    wkhtmltopdf_set_object_setting(object, "web.enableJavascript", "true");
    // The page runs the formula script: it may read the script's folder and its own, nothing else.
    wkhtmltopdf_set_object_setting(object, "load.blockLocalFileAccess", "true");
    wkhtmltopdf_set_object_setting(object, "load.allow", GetFormulaScriptFolder().c_str());
    wkhtmltopdf_set_object_setting(object, "load.allow", FolderOf(html).c_str());
    wkhtmltopdf_set_object_setting(object, "load.windowStatus", kTypesetStatus);
    wkhtmltopdf_converter* converter = wkhtmltopdf_create_converter(globals);
    wkhtmltopdf_set_progress_changed_callback(converter, OnConversionProgress);
    wkhtmltopdf_set_phase_changed_callback(converter, OnConversionPhase);
    wkhtmltopdf_set_error_callback(converter, OnConversionError);
    wkhtmltopdf_set_warning_callback(converter, OnConversionWarning);
    wkhtmltopdf_add_object(converter, object, nullptr);
    if (wkhtmltopdf_convert(converter))
    {
        PLOG_VERBOSE_("save") << "httpErrorCode: " << wkhtmltopdf_http_error_code(converter);
        wkhtmltopdf_destroy_converter(converter);
        return 0;
    }
    std::fprintf(stderr, "Conversion failed!");
    wkhtmltopdf_destroy_converter(converter);
    PLOG_ERROR_("save") << "Conversion of html to PDF failed! " << pdf << " could not be created!";
    return -1;
}

bool CPDFGenerator::CreatePDF()
{
    // A page that could not be written in full (no file, a full disk) would convert into a cut-off report.
    if (mOut.fail())
    {
        PLOG_ERROR_("CPDFGenerator::CreatePDF")
            << "The report page " << mHtmlName << " could not be written; " << mPdfPath << " was not created.";
        return false;
    }
    if (Save(mHtmlName, mPdfPath) == -1)
    {
        return CreatePDFviaDummyFileName();
    }
    return true;
}

bool CPDFGenerator::CreatePDFviaDummyFileName()
{
    std::vector<std::string> folders = FallbackFolders();
    if (folders.empty())
    {
        folders.push_back(GetTempDirectory().GetString());
    }
    for (const std::string& base : folders)
    {
        // A folder of its own with a name nobody can foresee: nothing there can be a link or another's file.
        std::string pattern = base + "/KestrovaReport.XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            PLOG_INFO_("CPDFGenerator::CreatePDFviaDummyFileName") << "No private folder could be made in " << base;
            continue;
        }
        const std::string name = pattern + "/Report.pdf";
        PLOG_INFO_("CPDFGenerator::CreatePDFviaDummyFileName") << "Retrying PDF file creation via Temp file " << name;
        if (Save(mHtmlName, name) != 0)
        {
            std::error_code ignored;
            std::filesystem::remove_all(pattern, ignored);
            continue;
        }
        std::error_code error;
        std::filesystem::copy_file(name, mPdfPath, std::filesystem::copy_options::overwrite_existing, error);
        if (!error)
        {
            PLOG_INFO_("CPDFGenerator::CreatePDFviaDummyFileName")
                << "Retry and copy succeeded. Deleting temporary pdf file " << name;
            std::filesystem::remove_all(pattern, error);
            return true;
        }
        // The report stays where it was made, and the caller learns that it is not at the chosen path.
        PLOG_ERROR_("CPDFGenerator::CreatePDFviaDummyFileName")
            << "Copying dummy PDF file " << name << " to location " << mPdfPath << " failed!";
        return false;
    }
    return false;
}
