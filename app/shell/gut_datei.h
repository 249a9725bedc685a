// The block file of old ".gut" documents: a signature, a directory of blocks (id, record count, size) and the
// blocks' bytes one after the other. Every size and offset is checked against the file: a block that does not lie
// within the file is kept without data and passed over.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/win32/windows.h"

#include <vector>

class CKesData;

class CGutBlock
{
public:
    // Vehicle path-time blocks start here, five ids apart per vehicle; the reader uses those of vehicles 0 to 7.
    static constexpr unsigned kWegZeitBasis = 10201;
    static constexpr int kWegZeitFahrzeuge = 8;
    static constexpr unsigned kKfzDaten = 15000;
    static constexpr unsigned kZusatz = 120;
    // Size of a vehicle record in memory, and the least body of block 120.
    static constexpr size_t kKfzRecord = 412;
    static constexpr size_t kZusatzBody = 332;

    unsigned mId = 0;
    unsigned mCount = 0;
    DWORD mSize = 0;
    std::vector<BYTE> mData;
    bool mRead = false;

    // Takes over what the block holds into the document data.
    void Apply(CKesData& data) const;

private:
    void ApplyKfzDaten(CKesData& data, const BYTE* bytes, size_t size) const;
};

class CGutDatei
{
public:
    static constexpr BYTE kSignature[4] = {0x45, 0x56, 0x55, 0x10};
    static constexpr size_t kDirectoryStart = 6;
    static constexpr size_t kEntrySize = 8;

    // Reads the file's bytes; false when it cannot be read.
    bool Open(const CString& path);
    // Takes the bytes of a file read elsewhere.
    void OpenBytes(std::vector<BYTE> bytes) { mBytes = std::move(bytes); }
    bool HasSignature() const;
    // Reads the directory and every block that lies within the file. False when the directory itself does not fit
    // into the file (then no block is kept).
    bool ReadDirectory();
    // The first block of the directory with this id, or null.
    const CGutBlock* FindBlock(unsigned id) const;
    const std::vector<CGutBlock>& GetBlocks() const { return mBlocks; }
    // Whether every block could be read.
    bool IsComplete() const { return mComplete; }

private:
    std::vector<BYTE> mBytes;
    std::vector<CGutBlock> mBlocks;
    bool mComplete = true;
};
