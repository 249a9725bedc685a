#include "engine/resource/hex_conversion.h"

#include <cstring>

namespace Vesk::Util
{
namespace
{
SInt32 NibbleOf(Char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}
} // namespace

UInt64 HexToBytes(const Char* hex, UInt64 hexLength, UInt8* out, UInt64 outSize)
{
    if (hex == nullptr || out == nullptr || hexLength == 0 || outSize == 0 || (hexLength & 1) != 0)
    {
        return 0;
    }
    const UInt64 n = hexLength / 2 < outSize ? hexLength / 2 : outSize;
    for (UInt64 i = 0; i < n; ++i)
    {
        const SInt32 high = NibbleOf(hex[2 * i]);
        const SInt32 low = NibbleOf(hex[2 * i + 1]);
        if (high < 0 || low < 0)
        {
            return i;
        }
        out[i] = static_cast<UInt8>((high << 4) | low);
    }
    return n;
}

UInt64 BytesToHex(const UInt8* data, UInt64 byteSize, Char* out, UInt64 outSize)
{
    static const Char digits[] = "0123456789abcdef";
    outSize &= ~static_cast<UInt64>(1);
    if (data == nullptr || out == nullptr || byteSize == 0 || outSize == 0)
    {
        return 0;
    }
    const UInt64 count = outSize < 2 * byteSize ? outSize : 2 * byteSize;
    for (UInt64 i = 0; i < count / 2; ++i)
    {
        out[2 * i] = digits[data[i] >> 4];
        out[2 * i + 1] = digits[data[i] & 0xF];
    }
    return count;
}

Data HexStringToData(const Char* hex, UInt64 hexLength)
{
    Data data;
    if ((hexLength & 1) != 0 || hexLength == 0)
    {
        return data;
    }
    data.Resize(hexLength / 2);
    data.Resize(HexToBytes(hex, hexLength, data.GetData(), data.GetByteSize()));
    return data;
}

Data HexStringToData(const ConstData& hex)
{
    return HexStringToData(reinterpret_cast<const Char*>(hex.GetData()), hex.GetByteSize());
}

Data HexStringToData(const String& hex)
{
    return HexStringToData(hex.Begin(), static_cast<UInt64>(hex.GetLength()));
}

String DataToHexString(const void* data, UInt64 byteSize)
{
    if (data == nullptr || byteSize == 0 || byteSize > 0x3FFFFFFF)
    {
        return String();
    }
    Data buffer;
    buffer.Resize(2 * byteSize);
    Char* chars = reinterpret_cast<Char*>(buffer.GetData());
    const UInt64 count = BytesToHex(static_cast<const UInt8*>(data), byteSize, chars, 2 * byteSize);
    return String(chars, static_cast<SInt32>(count));
}

String DataToHexString(const Data& data)
{
    return DataToHexString(data.GetData(), data.GetByteSize());
}

String DataToHexString(const String& text)
{
    return DataToHexString(text.Begin(), static_cast<UInt64>(text.GetLength()));
}

String TypeNameToClassName(const Char* typeName)
{
    if (typeName == nullptr)
    {
        return String();
    }
    if (std::strncmp(typeName, "class ", 6) == 0)
    {
        return String(typeName + 6);
    }
    return String(typeName);
}
} // namespace Vesk::Util
