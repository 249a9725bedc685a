#include "platform/mfc/compound_storage.h"

#include "platform/mfc/ole_document.h"

#include <gsf/gsf.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const BYTE kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

void InitGsf()
{
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

// Owns one GObject reference.
template <class T> struct GRef
{
    T* p = nullptr;
    explicit GRef(T* object) : p(object) {}
    ~GRef()
    {
        if (p)
        {
            g_object_unref(p);
        }
    }
    GRef(const GRef&) = delete;
    GRef& operator=(const GRef&) = delete;
};

// The system error behind a file error of the library, else `fallback` (EIO when that is 0).
int ErrnoOf(const GError* error, int fallback)
{
    if (error != nullptr && error->domain == G_FILE_ERROR)
    {
        switch (error->code)
        {
        case G_FILE_ERROR_ACCES:
            return EACCES;
        case G_FILE_ERROR_PERM:
            return EPERM;
        case G_FILE_ERROR_ROFS:
            return EROFS;
        case G_FILE_ERROR_NOENT:
            return ENOENT;
        case G_FILE_ERROR_NOTDIR:
            return ENOTDIR;
        case G_FILE_ERROR_ISDIR:
            return EISDIR;
        case G_FILE_ERROR_NAMETOOLONG:
            return ENAMETOOLONG;
        case G_FILE_ERROR_NOSPC:
            return ENOSPC;
        case G_FILE_ERROR_EXIST:
            return EEXIST;
        default:
            break;
        }
    }
    return fallback != 0 ? fallback : EIO;
}

// While it lives, the library's complaints about a damaged file (it checks block numbers with assertions that print
// to standard error) are dropped: the caller reports the damaged file itself, once.
class QuietLibrary
{
public:
    QuietLibrary()
    {
        for (size_t i = 0; i < std::size(kDomains); ++i)
        {
            mHandlers[i] = g_log_set_handler(
                kDomains[i], static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        }
    }
    ~QuietLibrary()
    {
        for (size_t i = 0; i < std::size(kDomains); ++i)
        {
            g_log_remove_handler(kDomains[i], mHandlers[i]);
        }
    }
    QuietLibrary(const QuietLibrary&) = delete;
    QuietLibrary& operator=(const QuietLibrary&) = delete;

private:
    static constexpr const char* kDomains[] = {"libgsf", "libgsf:msole"};
    guint mHandlers[std::size(kDomains)] = {};
};

GsfInfile* OpenInfile(const BYTE* data, size_t size, GsfInput** inputOut)
{
    InitGsf();
    if (!CCompoundStorage::HasSignature(data, size))
    {
        return nullptr;
    }
    GsfInput* input = gsf_input_memory_new(data, static_cast<gsf_off_t>(size), FALSE);
    if (!input)
    {
        return nullptr;
    }
    GError* error = nullptr;
    GsfInfile* infile = gsf_infile_msole_new(input, &error);
    if (error)
    {
        g_error_free(error);
    }
    if (!infile)
    {
        g_object_unref(input);
        return nullptr;
    }
    *inputOut = input;
    return infile;
}

// A compound file in memory opened for reading, with the library kept quiet while it is open; Infile() is null where
// the bytes are no compound file.
class OpenedCompound
{
public:
    OpenedCompound(const BYTE* data, size_t size)
    {
        GsfInput* input = nullptr;
        mInfile.p = OpenInfile(data, size, &input);
        mInput.p = input;
    }
    GsfInfile* Infile() const { return mInfile.p; }

private:
    const QuietLibrary mQuiet;
    GRef<GsfInput> mInput{nullptr};
    GRef<GsfInfile> mInfile{nullptr};
};
} // namespace

CCompoundStorage::CCompoundStorage(const char* path) : mPath(path) {}

CCompoundStorage::~CCompoundStorage() = default;

CMemFile* CCompoundStorage::CreateStream(const char* name)
{
    for (const auto& entry : mStreams)
    {
        if (entry.first == name)
        {
            return nullptr;
        }
    }
    mStreams.emplace_back(name, std::make_unique<CMemFile>());
    return mStreams.back().second.get();
}

void CCompoundStorage::AbortStream(CMemFile* stream)
{
    for (auto it = mStreams.begin(); it != mStreams.end(); ++it)
    {
        if (it->second.get() == stream)
        {
            mStreams.erase(it);
            return;
        }
    }
}

BOOL CCompoundStorage::Commit()
{
    InitGsf();
    mError = 0;
    CString target = AfxPosixPath(mPath);
    // Written beside the target and renamed over it, so the old document survives a failed write.
    CString temp = target + ".~part";
    GError* error = nullptr;
    errno = 0;
    GsfOutput* sink = gsf_output_stdio_new(temp, &error);
    // The library looks at other files on its way, so errno may tell of another call; its error names the reason.
    const int opened = ErrnoOf(error, errno);
    if (error)
    {
        g_error_free(error);
    }
    if (!sink)
    {
        mError = opened;
        return FALSE;
    }
    bool ok = true;
    errno = 0;
    {
        GRef<GsfOutput> sinkRef(sink);
        GsfOutfile* root = gsf_outfile_msole_new(sink);
        if (!root)
        {
            ok = false;
        }
        else
        {
            GRef<GsfOutfile> rootRef(root);
            for (const auto& [name, stream] : mStreams)
            {
                GsfOutput* child = gsf_outfile_new_child(root, name.c_str(), FALSE);
                if (!child)
                {
                    ok = false;
                    break;
                }
                GRef<GsfOutput> childRef(child);
                size_t size = static_cast<size_t>(stream->GetLength());
                if (size > 0 && !gsf_output_write(child, size, stream->GetData()))
                {
                    ok = false;
                }
                if (!gsf_output_close(child))
                {
                    ok = false;
                }
            }
            if (!gsf_output_close(GSF_OUTPUT(root)))
            {
                ok = false;
            }
        }
        if (!gsf_output_is_closed(sink) && !gsf_output_close(sink))
        {
            ok = false;
        }
    }
    // A document saved over keeps who may read and write it; the new file would otherwise take the default mode.
    struct stat existing
    {
    };
    if (ok && ::stat(target, &existing) == 0 && S_ISREG(existing.st_mode))
    {
        ::chmod(temp, existing.st_mode & 07777);
    }
    if (!ok || std::rename(temp, target) != 0)
    {
        mError = errno != 0 ? errno : EIO;
        ::unlink(temp);
        return FALSE;
    }
    return TRUE;
}

long CCompoundStorage::GetResultCode() const
{
    switch (mError)
    {
    case 0:
        return 0;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return STG_E_PATHNOTFOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return STG_E_ACCESSDENIED;
    case EBUSY:
    case ETXTBSY:
        return STG_E_SHAREVIOLATION;
    case ENOSPC:
    case EDQUOT:
        return STG_E_MEDIUMFULL;
    default:
        return STG_E_WRITEFAULT;
    }
}

bool CCompoundStorage::HasSignature(const BYTE* data, size_t size)
{
    return data && size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

bool CCompoundStorage::ReadStream(const BYTE* data, size_t size, const char* name, std::vector<BYTE>& out,
                                  size_t maxSize)
{
    const OpenedCompound file(data, size);
    GsfInfile* infile = file.Infile();
    if (!infile)
    {
        return false;
    }
    GsfInput* child = gsf_infile_child_by_name(infile, name);
    if (!child)
    {
        return false;
    }
    GRef<GsfInput> childRef(child);
    gsf_off_t length = gsf_input_size(child);
    if (length < 0 || static_cast<unsigned long long>(length) > maxSize)
    {
        return false;
    }
    out.resize(static_cast<size_t>(length));
    size_t done = 0;
    while (done < out.size())
    {
        size_t piece = std::min<size_t>(out.size() - done, 65536);
        if (!gsf_input_read(child, piece, out.data() + done))
        {
            out.clear();
            return false;
        }
        done += piece;
    }
    return true;
}

bool CCompoundStorage::ListStreams(const BYTE* data, size_t size, std::vector<std::string>& names)
{
    const OpenedCompound file(data, size);
    GsfInfile* infile = file.Infile();
    if (!infile)
    {
        return false;
    }
    names.clear();
    int count = gsf_infile_num_children(infile);
    for (int i = 0; i < count; ++i)
    {
        const char* childName = gsf_infile_name_by_index(infile, i);
        names.emplace_back(childName ? childName : "");
    }
    return true;
}
