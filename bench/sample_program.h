// The program run by the benchmarks that measure it whole: in a folder of its own below the temporary folder (the
// language libraries copied and the standard 3D packages linked from the build, as an installation holds them beside
// the program; temporary files, settings and the runtime folder beside), started and ended as a person does.
// Included by benchmarks that are given the build's program folder as KES_PROGRAM_DIR.
#pragma once

#include "app/shell/kes_app.h"
#include "app/shell/main_frame.h"
#include "platform/basilo/directories.h"
#include "platform/plog/log.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace Bench
{
// The build's program folder: the program, its language libraries, the standard 3D packages and the sample case.
inline const std::string kProgramBin = KES_PROGRAM_DIR;

// The temporary folder the benchmark was started with; each program run points TMPDIR below it.
inline const std::filesystem::path& BaseTempFolder()
{
    static const std::filesystem::path base = std::filesystem::temp_directory_path();
    return base;
}

// Makes the folders of a program run of its own: the program's (language libraries, standard 3D packages),
// temporary files, settings and the runtime folder.
inline std::filesystem::path MakeProgramFolders(const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path root = BaseTempFolder() / (name + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* sub : {"program", "temp", "config", "runtime"})
    {
        fs::create_directories(root / sub);
    }
    fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    for (const char* language : {"KesResDE.so", "KesResGB.so"})
    {
        fs::copy_file(kProgramBin + "/" + language, root / "program" / language);
    }
    fs::create_directory_symlink(kProgramBin + "/Standard3D", root / "program" / "Standard3D");
    return root;
}

// Points this process's program (folder, log, temporary files, settings, runtime folder) at the run's folders.
inline void UseProgramFolders(const std::filesystem::path& root)
{
    ::setenv("TMPDIR", (root / "temp").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    ::unsetenv("KES_DESKTOP_SCRIPT");
    SetProgramFolder((root / "program").c_str());
    Log::SetLogDirectory((root / "program").string());
}

// Starts the program with the sample case open; false when it did not start or open the case.
inline bool StartSampleProgram(std::unique_ptr<CKesApp>& app, CMainFrame*& frame)
{
    app = std::make_unique<CKesApp>();
    const bool started =
        app->InitInstance() && app->OpenDocumentFile((kProgramBin + "/sample/Kreuzung.kes").c_str()) != nullptr;
    frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
    return started && frame != nullptr;
}

// Closes the program's documents and main window, as the user does, and ends it.
inline void EndProgram(std::unique_ptr<CKesApp>& app, CMainFrame* frame)
{
    if (frame != nullptr && frame->GetSafeHwnd() != nullptr)
    {
        app->CloseAllDocuments(TRUE);
        frame->SendMessage(WM_CLOSE);
    }
    app->PumpMessages();
    app->ExitInstance();
    app.reset();
}

// Ends the log and takes the run's folders away.
inline void RemoveProgramFolders(const std::filesystem::path& root)
{
    Log::ShutdownLogger();
    SetProgramFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
} // namespace Bench
