// D3dLayer::Call and CallLog: the call log that the recording Direct3D devices share with the objects they make.
// Every call lands in it with its integer arguments (object ids for interfaces, 0 for null), its float arguments and
// its result; tests read it and queue failures that the next call of a name answers with.
#pragma once

#include "platform/win32/win_types.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace D3dLayer
{
struct Call
{
    std::string name;
    std::vector<std::int64_t> args;
    std::vector<float> floats;
    HRESULT result = 0;

    // "Name(arg, arg, ...)" with the integer arguments only; failed calls end in " -> 0x8876086c".
    std::string Text() const;
};

// The calls, the failures asked for and the number of objects alive, shared by a device and its objects.
struct CallLog
{
    std::vector<Call> calls;
    std::deque<std::pair<std::string, HRESULT>> failures;
    std::uint32_t nextId = 1;
    long liveObjects = 0;
    // Called with each call just after it is recorded, while the device's state is the one the call left: a test
    // reads there what a draw finds bound and in its buffers, which later calls overwrite. Null calls nothing.
    std::function<void(const Call&)> observer;

    // The result asked for the call of that name, taken from the queue; S_OK when none is queued.
    HRESULT TakeFailure(const char* name);
    Call& Record(const char* name, HRESULT result, std::vector<std::int64_t> args, std::vector<float> floats = {});
    // The text of every recorded call, in order.
    std::vector<std::string> Texts() const;
};
} // namespace D3dLayer
