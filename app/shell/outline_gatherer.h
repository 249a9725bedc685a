// Gathers the vehicles' outline files of a document into the "DXF" folder beside the document when it is saved,
// so that a case folder carries its drawings. The paths come from the document file, which may come from anyone:
// a file is copied only from the folders the user works with (the document's folder, the folder it was opened
// from, the configured drawing folders), never from elsewhere on the machine. A path whose file cannot be placed in
// the "DXF" folder is kept as it was, so that it never points at a missing copy.
#pragma once

#include "platform/mfc/cstring.h"

#include <vector>

// Whether `path` names an existing regular file inside one of `folders` (symbolic links and ".." resolved on both
// sides; empty and missing folders count for nothing). Files named by a document, which may come from anyone, are
// copied only from the folders the user works with.
bool IsFileInFolders(const CString& path, const std::vector<CString>& folders);

class OutlineGatherer
{
public:
    OutlineGatherer(const CString& documentPath, const CString& previousDocumentPath);

    // The path to store for the outline file at `path`: its place in the "DXF" folder when the file is (or now has
    // been copied) there, else `path` unchanged. An existing file in the "DXF" folder is never overwritten.
    CString Gather(const CString& path);
    const CString& GetTargetFolder() const { return mTarget; }

private:
    bool EnsureTargetFolder();

    CString mTarget;
    std::vector<CString> mSourceFolders;
};
