// Open files and directory searches behind HANDLE values.
#pragma once

#include "platform/win32/kernel_object.h"

#include <string>
#include <vector>

namespace KesWin32
{
class FileObject : public KernelObject
{
public:
    explicit FileObject(int fd) : mFd(fd) {}
    ~FileObject() override;
    int Fd() const { return mFd; }

private:
    int mFd;
};

class FindObject : public KernelObject
{
public:
    std::string folder;
    std::vector<std::string> names;
    std::size_t next = 0;
};
} // namespace KesWin32
