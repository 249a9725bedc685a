// Text lines read from anything with a byte-wise Read (archives and text files).
#pragma once

#include "platform/mfc/cstring.h"

// Reads one byte at a time so that nothing past the line end is consumed. The line end is '\n'; a CR before it
// is dropped too, so a CR LF written in binary mode still ends as one line end. FALSE only when nothing at all
// was left to read.
template <class Source> BOOL ReadTextLine(Source& source, CString& line)
{
    line.Empty();
    bool any = false;
    char c;
    while (source.Read(&c, 1) == 1)
    {
        any = true;
        if (c == '\n')
        {
            break;
        }
        line += c;
    }
    if (line.GetLength() > 0 && line[line.GetLength() - 1] == '\r')
    {
        line.Delete(line.GetLength() - 1);
    }
    return any ? TRUE : FALSE;
}
