// Vesk::Util::Md5: the MD5 digest (RFC 1321) of one block. The object keeps the 16 bytes of its last digest.
#pragma once

#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
class Md5
{
public:
    Md5();

    const Data& Calculate(const ConstData& data);
    const UInt8* Calculate(const void* data, UInt64 byteSize);
    String CalculateHexString(const String& text);
    String CalculateHexString(const ConstData& data);

    const Data& GetValue() const { return mDigest; }
    // 32 lower-case hex digits of the digest bytes in order.
    String ToString() const;

private:
    Data mDigest;
};
} // namespace Vesk::Util
