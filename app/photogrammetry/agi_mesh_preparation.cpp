#include "app/photogrammetry/agi_mesh_preparation.h"

#include "app/photogrammetry/obj_resource.h"
#include "app/photogrammetry/path_text.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/mfc/questions.h"
#include "platform/plog/log.h"
#include "platform/pyrolan/reconstruct_mesh.h"
#include "platform/win32/process_output.h"
#include "platform/win32/windows.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr int kPollMilliseconds = 100;

std::string Trimmed(const std::string& line)
{
    const auto isSpace = [](char c) { return c == ' ' || (c >= 9 && c <= 13); };
    std::size_t first = 0;
    std::size_t last = line.size();
    while (first < last && isSpace(line[first]))
    {
        ++first;
    }
    while (last > first && isSpace(line[last - 1]))
    {
        --last;
    }
    return line.substr(first, last - first);
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Splits what the program printed into lines: complete lines go to the status window as they arrive, a line
// beginning with "ERROR" marks the run as failed.
class OutputLines
{
public:
    explicit OutputLines(const CAgiMeshPreparation::StatusText& status) : mStatus(status) {}

    void Take(const char* bytes, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
        {
            if (bytes[i] == '\n')
            {
                Flush();
            }
            else
            {
                mLine += bytes[i];
            }
        }
    }

    void Flush()
    {
        const std::string line = Trimmed(mLine);
        mLine.clear();
        if (line.empty())
        {
            return;
        }
        if (line.rfind("ERROR", 0) == 0)
        {
            mError = true;
        }
        if (mStatus)
        {
            mStatus(line);
        }
    }

    bool SawError() const { return mError; }

private:
    const CAgiMeshPreparation::StatusText& mStatus;
    std::string mLine;
    bool mError = false;
};

// Reads what is waiting on the pipe; false once every writer has closed it.
bool Drain(int fd, OutputLines& lines)
{
    char buffer[4096];
    for (;;)
    {
        const ssize_t got = read(fd, buffer, sizeof(buffer));
        if (got > 0)
        {
            lines.Take(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
        {
            continue;
        }
        return got < 0 && errno == EAGAIN;
    }
}
} // namespace

CAgiMeshPreparation::CAgiMeshPreparation()
    : mProgram(std::string(static_cast<const char*>(GetRootDirectory())) + "/Pellacor"),
      mClock([] { return std::chrono::steady_clock::now(); }),
      mPause(
          [](std::chrono::milliseconds time, const std::atomic<bool>& stop)
          {
              // Short steps, so a stop is seen soon after it is set.
              const auto end = std::chrono::steady_clock::now() + time;
              while (!stop && std::chrono::steady_clock::now() < end)
              {
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
{
}

void CAgiMeshPreparation::UpdateDecimationTarget()
{
    const bool highQuality = KesCfg.mAgiScaling;
    if (mImportMode == 0)
    {
        mDecimationTarget = highQuality ? 1000000 : 500000;
    }
    else
    {
        mDecimationTarget = highQuality ? 200000 : 100000;
    }
}

int CAgiMeshPreparation::CountObjFaces(const std::string& file) const
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        return -1;
    }
    int count = 0;
    std::string line;
    while (count <= mDecimationTarget && std::getline(in, line))
    {
        if (line.size() >= 2 && line[0] == 'f' && line[1] == ' ')
        {
            ++count;
        }
    }
    return count;
}

Vesk::Resource::ObjResource* CAgiMeshPreparation::CreateObjResource(const std::string& path, const StatusText& status,
                                                                    Vesk::String* reason)
{
    PLOG_VERBOSE_("CAgiImportDlg::CreateObjResource")
        << "Creating Obj from file " << path << ". mDecimateMesh: " << (mDecimateMesh ? 1 : 0);
    std::string chosen = path;
    if (mDecimateMesh)
    {
        UpdateDecimationTarget();
        const std::string folder = FolderOf(path);
        const std::string name = NameOf(path);
        const auto dot = name.find_last_of('.');
        const std::string output = dot == std::string::npos
                                       ? name + "_decimated."
                                       : name.substr(0, dot) + "_decimated." + name.substr(dot + 1);
        const int count = CountObjFaces(path);
        if (count == -1 || count >= mDecimationTarget)
        {
            const std::vector<std::string> argv = {mProgram, name, output, std::to_string(mDecimationTarget)};
            const std::string outputPath = folder.empty() ? output : folder + "/" + output;
            if (LaunchProcess(argv, folder, status))
            {
                chosen = outputPath;
            }
            else
            {
                // What the program wrote before it failed or was stopped is no mesh to keep.
                std::remove(outputPath.c_str());
                AfxMessageBox("Unable to launch mesh decimation process!", MB_OK);
                std::string commandLine;
                for (const std::string& argument : argv)
                {
                    commandLine += (commandLine.empty() ? "\"" : " \"") + argument + "\"";
                }
                PLOG_ERROR_("CAgiImportDlg::CreateObjResource")
                    << "Launching decimation process for " << commandLine << " failed! Using undecimated mesh!";
            }
        }
    }
    return Vesk::Resource::ObjResource::CreateFromFile(Vesk::String(chosen.c_str()), reason);
}

bool CAgiMeshPreparation::LaunchProcess(const std::vector<std::string>& argv, const std::string& workDir,
                                        const StatusText& status)
{
    std::string commandLine;
    for (const std::string& argument : argv)
    {
        commandLine += (commandLine.empty() ? "" : " ") + argument;
    }
    PLOG_INFO_("CAgiImportDlg::LaunchProcess")
        << "Launching 3D model mesh decimation. Command: " << commandLine << " Directory: " << workDir;
    mCancel = false;
    int output = -1;
    HANDLE process = KesWin32::StartProcessWithOutput(argv, workDir, &output);
    if (process == nullptr)
    {
        const std::string message =
            "The process could not be launched. Message: " + std::string(GetLastError() == ERROR_FILE_NOT_FOUND
                                                                             ? "The program was not found."
                                                                             : "The program could not start.");
        if (status)
        {
            status(message);
        }
        PLOG_ERROR_("CAgiImportDlg::LaunchProcess") << message;
        return false;
    }
    OutputLines lines(status);
    const auto start = mClock();
    bool stopped = false;
    bool open = true;
    // Until the program has ended and its output is read to the end; the program never waits on a full pipe.
    while (open || WaitForSingleObject(process, 0) == WAIT_TIMEOUT)
    {
        if (open)
        {
            pollfd wait{output, POLLIN, 0};
            poll(&wait, 1, kPollMilliseconds);
            open = Drain(output, lines);
        }
        else
        {
            WaitForSingleObject(process, kPollMilliseconds);
        }
        const bool timedOut = mClock() - start > mTimeLimit;
        if ((mCancel || timedOut) && WaitForSingleObject(process, 0) == WAIT_TIMEOUT)
        {
            const std::string reason =
                mCancel ? "Mesh decimation cancelled." : "Mesh decimation did not finish in time and was stopped.";
            if (status)
            {
                status(reason);
            }
            PLOG_ERROR_("CAgiImportDlg::LaunchProcess") << reason;
            TerminateProcess(process, 1);
            stopped = true;
            break;
        }
    }
    lines.Flush();
    close(output);
    WaitForSingleObject(process, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return !stopped && !lines.SawError() && code == 0;
}

bool CAgiMeshPreparation::MakeObjFromE57OrXYZFile(const StatusText& status)
{
    const std::string destination = WithoutExtension(mImportFilePath) + ".obj";
    PLOG_VERBOSE_("CAgiImportDlg::MakeObjFromE57OrXYZFile") << "Reconstructing mesh from point cloud";
    std::atomic<bool> stop{false};
    PLOG_VERBOSE_("CAgiImportDlg::MakeObjFromE57OrXYZFile") << "Creating Feedback Thread";
    std::thread feedback(FeedbackThreadProc, std::cref(status), std::cref(stop), std::cref(mClock), std::cref(mPause));
    PLOG_VERBOSE_("CAgiImportDlg::MakeObjFromE57OrXYZFile")
        << "Launching the dll mesh reconstruction for file " << mImportFilePath << " to destination " << destination;
    const int result = Pyrolan::ReconstructMesh(mImportFilePath, destination, 0, mImportMode != 0);
    stop = true;
    feedback.join();
    if (result == -1)
    {
        PLOG_ERROR_("CAgiImportDlg::MakeObjFromE57OrXYZFile") << "Dll reconstruction failed. Killing Feedback thread!";
        PLOG_ERROR_("CAgiImportDlg::MakeObjFromE57OrXYZFile") << "Returning from Reconstruction";
        if (status)
        {
            status("Reconstruction failed! Returning to Viewer.");
        }
        // The message stays readable for a moment before the status window closes.
        const std::atomic<bool> never{false};
        mPause(kFailureMessageTime, never);
        return false;
    }
    PLOG_VERBOSE_("CAgiImportDlg::MakeObjFromE57OrXYZFile")
        << "Mesh reconstruction successful. Killing Feedback thread!";
    // The texture is written beside the OBJ (never into the program folder, where a file of that name would be
    // lost and which need not be writable); a reconstruction without it counts as failed.
    const std::string texture = WithoutExtension(destination) + ".png";
    if (!std::ifstream(texture, std::ios::binary))
    {
        PLOG_ERROR_("CAgiImportDlg::MakeObjFromE57OrXYZFile") << "Could not open source terrain file " << texture;
        return false;
    }
    mImportFilePath = destination;
    return true;
}

void CAgiMeshPreparation::FeedbackThreadProc(const StatusText& status, const std::atomic<bool>& stop,
                                             const Clock& clock, const Pause& pause)
{
    if (!status)
    {
        return;
    }
    const auto start = clock();
    while (!stop)
    {
        pause(std::chrono::milliseconds(1000), stop);
        if (stop)
        {
            break;
        }
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(clock() - start).count();
        char text[96];
        std::snprintf(text, sizeof(text), "Creating mesh from point cloud. Time elapsed: %d seconds.",
                      static_cast<int>(seconds));
        status(text);
    }
}
