#include "platform/wkhtmltox/wkhtmltox.h"

#include "platform/win32/win_process.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/windows.h"

#include <sys/stat.h>

#include <atomic>
#include <cctype>
#include <string_view>

struct wkhtmltopdf_global_settings
{
    std::string out;
    std::vector<std::pair<std::string, std::string>> margins; // switch, value
};

struct wkhtmltopdf_object_settings
{
    std::string page;
    bool shrinking = true;
    std::string encoding;
    int javascript = -1; // -1 the program's default
    bool blockLocal = false;
    std::vector<std::string> allowed;
    std::string windowStatus;
};

struct wkhtmltopdf_converter
{
    wkhtmltopdf_global_settings* globals = nullptr;
    std::vector<wkhtmltopdf_object_settings*> objects;
    wkhtmltopdf_int_callback progress = nullptr;
    wkhtmltopdf_void_callback phase = nullptr;
    wkhtmltopdf_str_callback error = nullptr;
    wkhtmltopdf_str_callback warning = nullptr;
    int currentPhase = 0;
};

namespace
{
constexpr const char* kEnvProgram = "/usr/bin/env";
constexpr const char* kPhases[] = {"Loading pages", "Printing pages", "Done"};
constexpr int kPhaseCount = 3;

std::string& Program()
{
    static std::string program = "/usr/bin/wkhtmltopdf";
    return program;
}

std::atomic<unsigned>& TimeoutMs()
{
    static std::atomic<unsigned> timeout{120000};
    return timeout;
}

std::atomic<int>& StartCount()
{
    static std::atomic<int> count{0};
    return count;
}

bool Is(const char* name, std::string_view expected)
{
    return name != nullptr && expected == name;
}

// "true"/"false" as the interface writes them.
int BoolValue(const char* value)
{
    if (Is(value, "true"))
    {
        return 1;
    }
    return Is(value, "false") ? 0 : -1;
}

// A length such as "2.2cm": digits with one optional point, then a unit of letters.
bool IsLength(const char* value)
{
    std::string_view text = value ? value : "";
    std::size_t i = 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i)
    {
        if (std::isdigit(static_cast<unsigned char>(text[i])))
        {
            digits = true;
        }
        else if (text[i] == '.' && !point)
        {
            point = true;
        }
        else
        {
            break;
        }
    }
    static constexpr std::string_view kUnits[] = {"mm", "cm", "in", "px", "pt"};
    const std::string_view unit = text.substr(i);
    bool knownUnit = unit.empty();
    for (std::string_view u : kUnits)
    {
        knownUnit = knownUnit || unit == u;
    }
    return digits && knownUnit;
}

bool IsEncodingName(const char* value)
{
    std::string_view text = value ? value : "";
    if (text.empty() || text.size() > 32)
    {
        return false;
    }
    for (char c : text)
    {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
        {
            return false;
        }
    }
    return true;
}

// A path handed to the program as an argument must never read as one of its switches.
std::string AsPathArgument(const std::string& path)
{
    return !path.empty() && path[0] == '-' ? "./" + path : path;
}

bool IsNonEmptyFile(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

void Report(wkhtmltopdf_converter* converter, const std::string& text)
{
    if (converter->error)
    {
        converter->error(converter, text.c_str());
    }
}

void EnterPhase(wkhtmltopdf_converter* converter, int phase)
{
    converter->currentPhase = phase;
    if (converter->phase)
    {
        converter->phase(converter);
    }
}
} // namespace

int wkhtmltopdf_init(int)
{
    ++StartCount();
    return 1;
}

int wkhtmltopdf_deinit()
{
    int count = StartCount().load();
    while (count > 0 && !StartCount().compare_exchange_weak(count, count - 1))
    {
    }
    return 1;
}

wkhtmltopdf_global_settings* wkhtmltopdf_create_global_settings()
{
    return new wkhtmltopdf_global_settings;
}

int wkhtmltopdf_set_global_setting(wkhtmltopdf_global_settings* settings, const char* name, const char* value)
{
    if (settings == nullptr || value == nullptr)
    {
        return 0;
    }
    if (Is(name, "out"))
    {
        settings->out = value;
        return 1;
    }
    static constexpr std::pair<std::string_view, const char*> kMargins[] = {{"margin.top", "--margin-top"},
                                                                            {"margin.left", "--margin-left"},
                                                                            {"margin.bottom", "--margin-bottom"},
                                                                            {"margin.right", "--margin-right"}};
    for (const auto& [key, option] : kMargins)
    {
        if (Is(name, key))
        {
            if (!IsLength(value))
            {
                return 0;
            }
            settings->margins.emplace_back(option, value);
            return 1;
        }
    }
    return 0;
}

wkhtmltopdf_object_settings* wkhtmltopdf_create_object_settings()
{
    return new wkhtmltopdf_object_settings;
}

int wkhtmltopdf_set_object_setting(wkhtmltopdf_object_settings* settings, const char* name, const char* value)
{
    if (settings == nullptr || value == nullptr)
    {
        return 0;
    }
    if (Is(name, "page"))
    {
        settings->page = value;
        return 1;
    }
    if (Is(name, "web.defaultEncoding"))
    {
        if (!IsEncodingName(value))
        {
            return 0;
        }
        settings->encoding = value;
        return 1;
    }
    if (Is(name, "load.allow"))
    {
        if (*value == '\0')
        {
            return 0;
        }
        settings->allowed.emplace_back(value);
        return 1;
    }
    if (Is(name, "load.windowStatus"))
    {
        settings->windowStatus = value;
        return 1;
    }
    const int flag = BoolValue(value);
    if (flag < 0)
    {
        return 0;
    }
    if (Is(name, "web.enableIntelligentShrinking"))
    {
        settings->shrinking = flag == 1;
        return 1;
    }
    if (Is(name, "web.enableJavascript"))
    {
        settings->javascript = flag;
        return 1;
    }
    if (Is(name, "load.blockLocalFileAccess"))
    {
        settings->blockLocal = flag == 1;
        return 1;
    }
    return 0;
}

wkhtmltopdf_converter* wkhtmltopdf_create_converter(wkhtmltopdf_global_settings* settings)
{
    auto* converter = new wkhtmltopdf_converter;
    converter->globals = settings ? settings : new wkhtmltopdf_global_settings;
    return converter;
}

void wkhtmltopdf_destroy_converter(wkhtmltopdf_converter* converter)
{
    if (converter == nullptr)
    {
        return;
    }
    for (wkhtmltopdf_object_settings* object : converter->objects)
    {
        delete object;
    }
    delete converter->globals;
    delete converter;
}

void wkhtmltopdf_set_progress_changed_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_int_callback cb)
{
    if (converter)
    {
        converter->progress = cb;
    }
}

void wkhtmltopdf_set_phase_changed_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_void_callback cb)
{
    if (converter)
    {
        converter->phase = cb;
    }
}

void wkhtmltopdf_set_error_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_str_callback cb)
{
    if (converter)
    {
        converter->error = cb;
    }
}

void wkhtmltopdf_set_warning_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_str_callback cb)
{
    if (converter)
    {
        converter->warning = cb;
    }
}

void wkhtmltopdf_add_object(wkhtmltopdf_converter* converter, wkhtmltopdf_object_settings* settings, const char* data)
{
    if (converter == nullptr || settings == nullptr)
    {
        delete settings;
        return;
    }
    if (data != nullptr && converter->warning)
    {
        converter->warning(converter, "inline page data is not supported; the page file is converted");
    }
    converter->objects.push_back(settings);
}

int wkhtmltopdf_convert(wkhtmltopdf_converter* converter)
{
    if (converter == nullptr)
    {
        return 0;
    }
    if (converter->globals->out.empty() || converter->objects.empty())
    {
        Report(converter, "no output file or no page");
        return 0;
    }
    for (const wkhtmltopdf_object_settings* object : converter->objects)
    {
        if (object->page.empty())
        {
            Report(converter, "a page without a file name");
            return 0;
        }
    }
    const std::string& out = converter->globals->out;
    EnterPhase(converter, 0);
    if (converter->progress)
    {
        converter->progress(converter, 0);
    }
    HANDLE process = KesWin32::StartProcess(Wkhtmltox::ArgumentVector(converter));
    if (process == nullptr)
    {
        Report(converter, "the converter program " + Program() + " could not be started");
        return 0;
    }
    EnterPhase(converter, 1);
    DWORD exitCode = 1;
    if (WaitForSingleObject(process, TimeoutMs().load()) != WAIT_OBJECT_0)
    {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, INFINITE);
        CloseHandle(process);
        Report(converter, "the conversion took too long and was stopped");
        return 0;
    }
    GetExitCodeProcess(process, &exitCode);
    CloseHandle(process);
    EnterPhase(converter, 2);
    if (converter->progress)
    {
        converter->progress(converter, 100);
    }
    if (exitCode != 0 || !IsNonEmptyFile(out))
    {
        Report(converter, "the converter ended with code " + std::to_string(exitCode) + " and " +
                              (IsNonEmptyFile(out) ? "a PDF" : "no PDF"));
        return 0;
    }
    return 1;
}

int wkhtmltopdf_http_error_code(wkhtmltopdf_converter*)
{
    return 0;
}

int wkhtmltopdf_current_phase(wkhtmltopdf_converter* converter)
{
    return converter ? converter->currentPhase : 0;
}

int wkhtmltopdf_phase_count(wkhtmltopdf_converter*)
{
    return kPhaseCount;
}

const char* wkhtmltopdf_phase_description(wkhtmltopdf_converter*, int phase)
{
    return phase >= 0 && phase < kPhaseCount ? kPhases[phase] : "";
}

namespace Wkhtmltox
{
void SetProgram(const std::string& absolutePath)
{
    Program() = absolutePath;
}

const std::string& GetProgram()
{
    return Program();
}

void SetTimeoutMs(unsigned timeoutMs)
{
    TimeoutMs() = timeoutMs;
}

std::vector<std::string> ArgumentVector(const wkhtmltopdf_converter* converter)
{
    std::vector<std::string> argv = {kEnvProgram, "QT_QPA_PLATFORM=offscreen", Program(), "--quiet"};
    if (converter == nullptr)
    {
        return argv;
    }
    for (const auto& [option, value] : converter->globals->margins)
    {
        argv.push_back(option);
        argv.push_back(value);
    }
    for (const wkhtmltopdf_object_settings* object : converter->objects)
    {
        argv.emplace_back("page");
        argv.push_back(AsPathArgument(object->page));
        if (!object->shrinking)
        {
            argv.emplace_back("--disable-smart-shrinking");
        }
        if (!object->encoding.empty())
        {
            argv.emplace_back("--encoding");
            argv.push_back(object->encoding);
        }
        if (object->javascript >= 0)
        {
            argv.emplace_back(object->javascript ? "--enable-javascript" : "--disable-javascript");
        }
        if (object->blockLocal)
        {
            argv.emplace_back("--disable-local-file-access");
        }
        for (const std::string& folder : object->allowed)
        {
            argv.emplace_back("--allow");
            argv.push_back(folder);
        }
        if (!object->windowStatus.empty())
        {
            argv.emplace_back("--window-status");
            argv.push_back(object->windowStatus);
        }
    }
    argv.push_back(AsPathArgument(converter->globals->out));
    return argv;
}
} // namespace Wkhtmltox
