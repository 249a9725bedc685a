// What the import dialog does to a file before its mesh is shown: a point file (".e57", ".xyz") is reconstructed
// into an OBJ with its texture through the reconstruction layer, and a large OBJ is reduced by the
// mesh-decimation program before it is read as an OBJ mesh resource. The import dialog owns one of these, sets
// its values (import mode, decimate flag, import file path) and calls it on the UI thread; progress goes to the
// status window through the StatusText callback.
//
// The decimation program is started from an argument vector (no shell) by the absolute path set here, by
// default "Pellacor" in the program's folder, never looked for in the current folder. Its wait has a time limit
// and can be cancelled from any thread; when it fails, runs out of time or is cancelled, whatever it wrote of the
// output is removed and the undecimated mesh is read instead.
#pragma once

#include "engine/base/string.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Vesk::Resource
{
class ObjResource;
}

class CAgiMeshPreparation
{
public:
    using StatusText = std::function<void(const std::string&)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Waits up to the given time or until the stop flag is set: the feedback thread's pause between texts, and the
    // pause that leaves a failed reconstruction's message on the status window.
    using Pause = std::function<void(std::chrono::milliseconds, const std::atomic<bool>& stop)>;

    static constexpr std::chrono::seconds kDefaultDecimationTimeLimit{30 * 60};
    // How long a failed reconstruction's message stays before the load ends.
    static constexpr std::chrono::milliseconds kFailureMessageTime{2000};

    CAgiMeshPreparation();

    // 0 accident sketch, 1 vehicle model.
    int mImportMode = 0;
    bool mDecimateMesh = true;
    int mDecimationTarget = 500000;
    // The file being imported, slash form; a reconstruction replaces it by the OBJ it wrote.
    std::string mImportFilePath;

    void SetDecimationProgram(const std::string& absolutePath) { mProgram = absolutePath; }
    void SetDecimationTimeLimit(std::chrono::milliseconds limit) { mTimeLimit = limit; }
    // The clock of the time limit and of the elapsed-time texts (tests run it virtually).
    void SetClock(Clock clock) { mClock = std::move(clock); }
    void SetPause(Pause pause) { mPause = std::move(pause); }
    // Ends a running decimation (it then counts as failed); may be called from any thread.
    void CancelDecimation() { mCancel = true; }

    void UpdateDecimationTarget();
    // The number of lines beginning with "f ", counted up to the decimation target + 1; -1 when the file cannot
    // be opened.
    int CountObjFaces(const std::string& file) const;
    // The mesh of an OBJ file (slash form), decimated first when the decimate flag is set and the file has at
    // least as many faces as the target; null when it cannot be read (with the reader's reason for a refused file in
    // reason, when given).
    Vesk::Resource::ObjResource* CreateObjResource(const std::string& path, const StatusText& status,
                                                   Vesk::String* reason = nullptr);
    // Runs the program and relays its output lines; true when it ended by itself with exit code 0 and printed no
    // line beginning with "ERROR".
    bool LaunchProcess(const std::vector<std::string>& argv, const std::string& workDir, const StatusText& status);
    // Reconstructs the import file's points into "<base>.obj" with "<base>.png" beside it; on success the import
    // file path names the OBJ.
    bool MakeObjFromE57OrXYZFile(const StatusText& status);
    // Writes the elapsed seconds to the status window once a second until the stop flag is set.
    static void FeedbackThreadProc(const StatusText& status, const std::atomic<bool>& stop, const Clock& clock,
                                   const Pause& pause);

private:
    std::string mProgram;
    std::chrono::milliseconds mTimeLimit = kDefaultDecimationTimeLimit;
    Clock mClock;
    Pause mPause;
    std::atomic<bool> mCancel{false};
};
