// The user's private folder for sockets and lock files: $XDG_RUNTIME_DIR/kestrova, else a folder
// "kestrova-<uid>" in the temporary folder. It is made with mode 0700 and used only when it is a real folder (not a
// link) owned by the user and closed to everybody else.
#pragma once

#include <string>

namespace KesWin32
{
class RuntimeFolder
{
public:
    // The folder without a trailing '/', or empty when no safe folder can be had.
    static std::string Path();
    // The user's temporary folder, without a trailing '/': $TMPDIR when it is set to an absolute path (the user's
    // own choice), else "/tmp/kestrova-<uid>", private like the folder above, since the shared /tmp would let other
    // users read what the program puts there or plant links under its fixed file names. Empty when no safe folder can
    // be had.
    static std::string TempFolder();
    // A name made safe for a file name: letters, digits, '.', '-' and '_' are kept, other bytes become "%XX";
    // long names are shortened to a prefix and a hash.
    static std::string EncodeName(const std::string& name);
};
} // namespace KesWin32
