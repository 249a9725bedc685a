// The root storage of a compound file (the structured-storage container of OLE documents), kept with libgsf.
// Streams are written into memory and reach the disk only on Commit, which replaces the target file whole, so a
// failed save never leaves a half-written document behind. Reading takes the bytes of one named stream.
#pragma once

#include "platform/mfc/mem_file.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCompoundStorage
{
public:
    // A storage that will be written to `path`.
    explicit CCompoundStorage(const char* path);
    ~CCompoundStorage();
    CCompoundStorage(const CCompoundStorage&) = delete;
    CCompoundStorage& operator=(const CCompoundStorage&) = delete;

    // A new empty stream owned by the storage; null when a stream of that name exists already.
    CMemFile* CreateStream(const char* name);
    // Drops a stream created here (its bytes are not written).
    void AbortStream(CMemFile* stream);
    // Writes every stream into the compound file at the path. FALSE when the file cannot be written; GetError then
    // tells why.
    BOOL Commit();
    const CString& GetPath() const { return mPath; }
    // The system error (errno value) of the last failed Commit, 0 after a successful one.
    int GetError() const { return mError; }
    // The structured-storage result code of that error (STG_E_...), S_OK after a successful Commit.
    long GetResultCode() const;

    // Whether the bytes begin with the compound-file signature.
    static bool HasSignature(const BYTE* data, size_t size);
    // The bytes of stream `name` of the compound file held in `data`; false when the bytes are no readable compound
    // file, the stream is missing, or it is longer than `maxSize`.
    static bool ReadStream(const BYTE* data, size_t size, const char* name, std::vector<BYTE>& out, size_t maxSize);
    // The names of the root storage's streams, in file order (tests and diagnostics).
    static bool ListStreams(const BYTE* data, size_t size, std::vector<std::string>& names);

private:
    CString mPath;
    int mError = 0;
    std::vector<std::pair<std::string, std::unique_ptr<CMemFile>>> mStreams;
};
