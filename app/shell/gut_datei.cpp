#include "app/shell/gut_datei.h"

#include "app/shell/gut_reader.h"
#include "app/views2d/gut_byte_stream.h"
#include "app/views2d/t_weg_zeit_dat.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/mfc/file.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Largest ".gut" file read; the old program's files are far smaller.
constexpr long kMaxFileSize = 64L << 20;
} // namespace

void CGutBlock::Apply(CKesData& data) const
{
    if (!mRead)
    {
        return;
    }
    GutByteStream in(mData.data(), mData.size());
    if (mId >= kWegZeitBasis && mId < kWegZeitBasis + 5 * kWegZeitFahrzeuge && (mId - kWegZeitBasis) % 5 == 0)
    {
        int n = static_cast<int>((mId - kWegZeitBasis) / 5);
        TWegZeitDat record;
        record.Read(in);
        CWegZeitDat wz;
        WegZeitDatFromGutRecord(wz, record);
        wz.Uebertragen(data, n, nullptr, 0);
    }
    else if (mId == kKfzDaten)
    {
        ApplyKfzDaten(data, mData.data(), mData.size());
    }
    // Block 120 holds a length and a body that nothing uses; it is passed over without being read.
}

void CGutBlock::ApplyKfzDaten(CKesData& data, const BYTE* bytes, size_t size) const
{
    GutByteStream in(bytes, size);
    for (unsigned r = 0; r < mCount; ++r)
    {
        unsigned length = 0;
        // A length that does not cover its own field, or that reaches past the block, ends the block: the records
        // after it cannot be found.
        if (!in.ReadUInt16(length) || length < 2 || length - 2 > in.Remaining())
        {
            return;
        }
        std::vector<BYTE> record(std::max<size_t>(kKfzRecord, length), 0);
        record[0] = static_cast<BYTE>(length & 0xFF);
        record[1] = static_cast<BYTE>(length >> 8);
        in.Read(record.data() + 2, length - 2);
        short number = 0;
        std::memcpy(&number, record.data() + 6, sizeof number);
        if (number < 0 || number >= CKesData::kFahrzeuge)
        {
            continue;
        }
        CKfzDaten kfz;
        KfzDatenFromGutRecord(kfz, record.data());
        kfz.Uebertragen(data, number, nullptr, 0);
        KesCfg.mUmrissFzg = 0;
    }
}

bool CGutDatei::Open(const CString& path)
{
    mBytes.clear();
    FILE* file = std::fopen(AfxPosixPath(path), "rb");
    if (!file)
    {
        return false;
    }
    BYTE piece[30000];
    bool ok = true;
    for (;;)
    {
        size_t got = std::fread(piece, 1, sizeof piece, file);
        mBytes.insert(mBytes.end(), piece, piece + got);
        if (mBytes.size() > static_cast<size_t>(kMaxFileSize))
        {
            ok = false;
            break;
        }
        if (got < sizeof piece)
        {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    if (!ok)
    {
        mBytes.clear();
    }
    return ok;
}

bool CGutDatei::HasSignature() const
{
    return mBytes.size() >= sizeof kSignature && std::memcmp(mBytes.data(), kSignature, sizeof kSignature) == 0;
}

bool CGutDatei::ReadDirectory()
{
    mBlocks.clear();
    mComplete = true;
    GutByteStream in(mBytes.data(), mBytes.size());
    BYTE signature[4];
    unsigned count = 0;
    if (!in.Read(signature, sizeof signature) || !in.ReadUInt16(count) || in.Remaining() / kEntrySize < count)
    {
        return false;
    }
    mBlocks.resize(count);
    unsigned long long offset = kDirectoryStart + kEntrySize * static_cast<unsigned long long>(count);
    for (CGutBlock& block : mBlocks)
    {
        in.ReadUInt16(block.mId);
        in.ReadUInt16(block.mCount);
        in.Read(&block.mSize, sizeof block.mSize);
        // The size is checked against the file before anything is allocated for it.
        if (offset <= mBytes.size() && block.mSize <= mBytes.size() - offset)
        {
            block.mData.assign(mBytes.begin() + static_cast<long>(offset),
                               mBytes.begin() + static_cast<long>(offset + block.mSize));
            block.mRead = true;
        }
        else
        {
            mComplete = false;
        }
        offset += block.mSize;
    }
    return true;
}

const CGutBlock* CGutDatei::FindBlock(unsigned id) const
{
    for (const CGutBlock& block : mBlocks)
    {
        if (block.mId == id)
        {
            return &block;
        }
    }
    return nullptr;
}
