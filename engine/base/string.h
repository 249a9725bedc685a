// Vesk::String: the engine's text value. A byte string (UTF-8 by convention) with an explicit length and a
// terminating zero byte, stored in 16 bytes.
//
// Layout (part of the contract: the hash is defined over the inline form, and arrays relocate Strings by plain
// memory copy, so nothing here may point into the object itself):
//   inline form (byte 14 = 0):  bytes 0-13 characters, zero after the last one; byte 14 zero; byte 15 length 0-14
//   heap form   (byte 14 != 0): bytes 0-7 character pointer; bytes 8-11 SInt32 length; byte 14 capacity code;
//                               byte 15 always 15
// Capacity codes: 31 is a private 32-byte block (31 characters), never shared and duplicated on copy. 32 to 255
// is a shared block with an 8-byte header {SInt32 share count, SInt32 capacity} in front of the characters; the
// code is the capacity, or 255 when the capacity is larger. A shared block is copied on write.
//
// Positions and lengths are byte counts; searches give -1 for "not found". Bad arguments are reported by the
// result (-1, false, an empty String) and change nothing. One String must not be used by two threads at once
// when one of them changes it; copies of one shared block may live on any threads.
#pragma once

#include "engine/base/atomic.h"
#include "engine/base/c_runtime.h"
#include "engine/base/types.h"
#include "engine/base/utf8.h"

namespace Vesk
{
template <typename T> class Array;

class String
{
public:
    String() { System::MemSet(mBytes, 0, sizeof(mBytes)); }
    // Trailing zero bytes are dropped from the length. chars may be null when length is 0.
    String(const Char* chars, SInt32 length);
    String(const Char* text);
    String(const String& other)
    {
        System::MemCopy(mBytes, other.mBytes, sizeof(mBytes));
        if (!other.IsInline())
        {
            CopyHeapBuffer(other);
        }
    }
    String(String&& other) noexcept;
    ~String()
    {
        if (!IsInline())
        {
            Release(GetWords());
        }
    }

    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    String& operator=(const Char* text);

    void Clear();
    void Swap(String& other);

    SInt32 GetLength() const { return IsInline() ? mBytes[15] : GetHeapLength(); }
    // Always zero-terminated; points into the object itself for an inline text.
    const Char* Begin() const { return IsInline() ? reinterpret_cast<const Char*>(mBytes) : GetHeapChars(); }
    // 0 below 0 and above the length; the position equal to the length gives the terminator.
    Char operator[](SInt32 position) const;
    SInt32 GetCapacity() const;

    // Equal 16 bytes are equal texts in either form (a heap form then names the same block); unequal bytes
    // decide at once only when both are inline.
    Bool IsEqual(const String& other) const
    {
        UInt64 mine[2];
        UInt64 theirs[2];
        System::MemCopy(mine, mBytes, sizeof(mine));
        System::MemCopy(theirs, other.mBytes, sizeof(theirs));
        if (((mine[0] ^ theirs[0]) | (mine[1] ^ theirs[1])) == 0)
        {
            return true;
        }
        if (IsInline() && other.IsInline())
        {
            return false;
        }
        const SInt32 length = GetLength();
        return length == other.GetLength() && SameBytes(Begin(), other.Begin(), length);
    }
    Bool operator==(const String& other) const { return IsEqual(other); }
    Bool operator==(const Char* text) const { return CompareChars(text) == 0; }
    // Difference of the first differing bytes (unsigned), else difference of the lengths.
    SInt32 Compare(const String& other) const;
    // -1, 0 or 1.
    SInt32 CompareChars(const Char* text) const;
    UInt32 GetHashValue() const;
    // The hash a String holding these characters would have.
    static UInt32 GetHashValue(const Char* chars, SInt32 length);
    Bool StartsWith(const Char* chars, SInt32 length) const;
    Bool StartsWith(const String& other) const;
    Bool EndsWith(const Char* chars, SInt32 length) const;
    Bool EndsWith(const String& other) const;

    SInt32 FindChar(Char character, SInt32 start = 0) const;
    SInt32 Find(const Char* pattern, SInt32 patternLength, SInt32 start = 0) const;
    SInt32 Find(const String& pattern, SInt32 start = 0) const;
    SInt32 FindFirstOf(const Char* set, SInt32 setLength, SInt32 start = 0) const;
    SInt32 FindFirstNotOf(const Char* set, SInt32 setLength, SInt32 start = 0) const;
    // The last position at or before start.
    SInt32 ReverseFindChar(Char character, SInt32 start) const;
    // The last match that ends at or before start.
    SInt32 ReverseFind(const Char* pattern, SInt32 patternLength, SInt32 start) const;

    // The appends are inline so that the common case (room in an inline text or in a block of its own) costs a
    // few instructions; everything else goes through the one growth path.
    String& Append(const Char* chars, SInt32 length)
    {
        if (length <= 0)
        {
            return *this;
        }
        if (IsInline())
        {
            // The zero tail already holds the terminator.
            const SInt32 own = mBytes[15];
            if (length < kInlineCapacity - own)
            {
                System::MemCopy(mBytes + own, chars, static_cast<UInt64>(length));
                mBytes[15] = static_cast<UInt8>(own + length);
                return *this;
            }
        }
        else
        {
            // Appending in place never overwrites the source, even when it is part of this text: the new bytes go
            // behind the current end.
            Char* target = GetHeapChars();
            const UInt32 own = GetHeapUnsignedLength();
            if (length < GetHeapCapacity(target) - static_cast<SInt32>(own) && IsSoleHolder(target))
            {
                const UInt32 newLength = own + static_cast<UInt32>(length);
                System::MemCopy(target + own, chars, static_cast<UInt64>(length));
                target[newLength] = 0;
                SetHeapUnsignedLength(newLength);
                return *this;
            }
        }
        SetWords(AppendGrown(GetWords(), chars, length));
        return *this;
    }
    String& Append(const String& other) { return Append(other.Begin(), other.GetLength()); }
    String& operator+=(Char character)
    {
        const UInt8 length = mBytes[15];
        if (length <= kInlineCapacity - 1)
        {
            mBytes[length] = static_cast<UInt8>(character);
            mBytes[15] = static_cast<UInt8>(length + 1);
            return *this;
        }
        if (!IsInline())
        {
            // A block is filled to its last character by single-character appends.
            Char* chars = GetHeapChars();
            const UInt32 own = GetHeapUnsignedLength();
            if (static_cast<SInt32>(own) < GetHeapCapacity(chars) && IsSoleHolder(chars))
            {
                chars[own] = character;
                chars[own + 1] = 0;
                SetHeapUnsignedLength(own + 1);
                return *this;
            }
        }
        SetWords(AppendCharGrown(GetWords(), character));
        return *this;
    }
    String& AppendFill(Char character, UInt32 count);
    String operator+(const String& other) const;
    String operator+(const Char* text) const;
    Bool Remove(SInt32 position, SInt32 count);
    SInt32 RemoveAll(Char character);
    // Replaces every non-overlapping match, left to right; returns the number of matches. An empty pattern
    // matches nothing.
    SInt32 Replace(const Char* pattern, SInt32 patternLength, const Char* replacement, SInt32 replacementLength);
    Bool Truncate(SInt32 length);

    String Mid(SInt32 start, SInt32 count) const;
    String Mid(SInt32 start) const;
    String Left(SInt32 count) const;
    String Right(SInt32 count) const;
    String GetBetween(const String& startMarker, const String& endMarker, Bool acceptMissingStart,
                      Bool acceptMissingEnd) const;
    String Trim() const;
    String TrimLeft() const;
    String TrimRight() const;
    // ASCII letters and the three German umlauts change case; every other byte is copied unchanged.
    String ToLowerUTF8() const;
    String ToUpperUTF8() const;

    // Number of bytes that are not UTF-8 continuation bytes.
    SInt32 GetLengthUTF8() const;
    // The byte at position and the continuation bytes after it.
    String GetCharUTF8(SInt32 position) const;
    Array<String> GetCharsUTF8() const;
    Bool RemoveLastCharUTF8();
    Bool AppendUTF8(UInt32 codePoint);
    Bool AppendUTF8(UInt32 codePoint, UInt32 count);
    // Skips zero code points; stops with false at the first one that cannot be encoded.
    Bool AppendUTF8(const UInt32* codePoints, UInt32 count);
    // The whole-text conversions end the array with a zero element. On failure the array keeps the elements
    // converted so far, without the terminating zero.
    Bool ToUTF16(Array<UInt16>& units) const;
    Bool ToUTF32(Array<UInt32>& codePoints) const;
    Bool ToWideChar(Array<WideChar>& units) const;
    // The From forms replace the text; on failure it keeps the characters converted so far.
    Bool FromUTF16(const Array<UInt16>& units);
    Bool FromUTF16(const UInt16* units);
    Bool FromUTF32(const Array<UInt32>& codePoints);
    Bool FromUTF32(const UInt32* codePoints);
    Bool FromWideChar(const Array<WideChar>& units);
    Bool FromWideChar(const WideChar* units);

private:
    static constexpr SInt32 kInlineCapacity = 14;
    static constexpr SInt32 kPrivateCapacity = 31;
    static constexpr UInt8 kPrivateCode = 31;
    static constexpr UInt8 kHeapMarker = 15;

    static constexpr SInt32 kSharedHeaderSize = 8;

    Bool IsInline() const { return mBytes[14] == 0; }
    UInt8 GetCode() const { return mBytes[14]; }
    Char* GetChars() { return const_cast<Char*>(Begin()); }
    Char* GetHeapChars() const
    {
        Char* chars;
        System::MemCopy(&chars, mBytes, sizeof(chars));
        return chars;
    }
    SInt32 GetHeapLength() const
    {
        SInt32 length;
        System::MemCopy(&length, mBytes + 8, sizeof(length));
        return length;
    }
    void SetHeapLength(SInt32 length) { System::MemCopy(mBytes + 8, &length, sizeof(length)); }
    // The length as a plain 32-bit value: the appends' chain from one call to the next runs through this field, and
    // a load of the same width as the store before it is forwarded fastest.
    UInt32 GetHeapUnsignedLength() const
    {
        UInt32 length;
        System::MemCopy(&length, mBytes + 8, sizeof(length));
        return length;
    }
    void SetHeapUnsignedLength(UInt32 length) { System::MemCopy(mBytes + 8, &length, sizeof(length)); }
    // The capacity of the block that `chars` (this String's heap characters) lies in.
    SInt32 GetHeapCapacity(const Char* chars) const
    {
        if (GetCode() < 32)
        {
            return kPrivateCapacity;
        }
        // Every shared block keeps its capacity in the header, whatever its code says.
        SInt32 capacity;
        System::MemCopy(&capacity, chars - kSharedHeaderSize + 4, sizeof(capacity));
        return capacity;
    }
    // Whether count bytes are equal; keys and names are short, so up to 32 bytes are compared as a few
    // (overlapping) words rather than through a library call.
    static Bool SameBytes(const Char* first, const Char* second, SInt32 count)
    {
        const auto differ = [&](SInt32 at)
        {
            UInt64 a;
            UInt64 b;
            System::MemCopy(&a, first + at, sizeof(a));
            System::MemCopy(&b, second + at, sizeof(b));
            return a ^ b;
        };
        if (count >= 8 && count <= 16)
        {
            return (differ(0) | differ(count - 8)) == 0;
        }
        if (count > 16 && count <= 32)
        {
            return (differ(0) | differ(8) | differ(count - 16) | differ(count - 8)) == 0;
        }
        return System::MemCompare(first, second, static_cast<UInt64>(count)) == 0;
    }
    // True for a private block and for a shared block whose share count is 1.
    Bool IsSoleHolder(const Char* chars) const
    {
        return GetCode() < 32 ||
               System::AtomicAdd(reinterpret_cast<SInt32*>(const_cast<Char*>(chars) - kSharedHeaderSize), 0) == 1;
    }
    SInt32* GetShareCount() const;
    void SetHeap(Char* chars, SInt32 length, UInt8 code);
    void SetLength(SInt32 length);

    // The capacity code and first character of a new block: a private 32-byte block below 32, else a shared one.
    static Char* AllocateBuffer(SInt32 capacity, UInt8& code);
    // The capacity of the block that a text of this length moves to when it grows to newLength: at least double.
    static SInt32 GrownCapacity(SInt32 length, SInt32 newLength);
    void InitChars(const Char* chars, SInt32 length);
    Char* InsertChars(SInt32 index, SInt32 count, const Char* source);
    Bool IsShared() const;
    void MakeUnique();
    void ReleaseHeapBuffer();
    void CopyHeapBuffer(const String& other);
    void AppendCharGrow(Char character);

    // The slow paths under the inline members take and give the 16 bytes by value rather than the String's
    // address, so that a String in a caller's loop is not tied to memory by them and its fields can stay in
    // registers between appends.
    struct Words
    {
        UInt64 low;
        UInt64 high;
    };
    Words GetWords() const
    {
        Words words;
        System::MemCopy(&words, mBytes, sizeof(words));
        return words;
    }
    void SetWords(Words words) { System::MemCopy(mBytes, &words, sizeof(words)); }
    class Adopted;
    static void Release(Words text);
    static Words AppendGrown(Words text, const Char* chars, SInt32 length);
    static Words AppendCharGrown(Words text, Char character);
    String Slice(SInt32 start, SInt32 count) const;
    template <typename Unit> Bool FromUnits(const Unit* units, SInt32 count);
    template <typename Unit> Bool ToUnits(Array<Unit>& units) const;

    alignas(8) UInt8 mBytes[16];
};

static_assert(sizeof(String) == 16);
} // namespace Vesk
