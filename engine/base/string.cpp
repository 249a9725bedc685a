#include "engine/base/string.h"

#include "engine/base/atomic.h"
#include "engine/base/c_runtime.h"
#include "engine/base/text_scan.h"

#include <new>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Vesk
{
namespace
{
constexpr UInt32 kHashSeed = 1234567890u;

UInt32 HashBytes(UInt32 hash, const UInt8* bytes, SInt32 count)
{
    for (SInt32 i = 0; i < count; ++i)
    {
        hash = (hash * 31u) ^ bytes[i];
    }
    return hash;
}
} // namespace

// ---- layout access ----

SInt32* String::GetShareCount() const
{
    return reinterpret_cast<SInt32*>(const_cast<Char*>(Begin()) - kSharedHeaderSize);
}

SInt32 String::GetCapacity() const
{
    const UInt8 code = GetCode();
    if (code == 255)
    {
        return GetShareCount()[1];
    }
    return code;
}

void String::SetHeap(Char* chars, SInt32 length, UInt8 code)
{
    System::MemCopy(mBytes, &chars, sizeof(chars));
    System::MemCopy(mBytes + 8, &length, sizeof(length));
    mBytes[12] = 0;
    mBytes[13] = 0;
    mBytes[14] = code;
    mBytes[15] = kHeapMarker;
}

void String::SetLength(SInt32 length)
{
    if (IsInline())
    {
        mBytes[15] = static_cast<UInt8>(length);
    }
    else
    {
        System::MemCopy(mBytes + 8, &length, sizeof(length));
    }
}

// ---- blocks ----

Char* String::AllocateBuffer(SInt32 capacity, UInt8& code)
{
    if (capacity <= kPrivateCapacity)
    {
        code = kPrivateCode;
        return static_cast<Char*>(::operator new(kPrivateCapacity + 1));
    }
    auto* block = static_cast<SInt32*>(::operator new(static_cast<UInt64>(capacity) + kSharedHeaderSize + 1));
    block[0] = 1;
    block[1] = capacity;
    code = capacity < 255 ? static_cast<UInt8>(capacity) : 255;
    return reinterpret_cast<Char*>(block) + kSharedHeaderSize;
}

SInt32 String::GrownCapacity(SInt32 length, SInt32 newLength)
{
    const SInt64 doubled = 2 * static_cast<SInt64>(length);
    return static_cast<SInt32>(doubled > newLength && doubled <= 0x7FFFFFF0 ? doubled : newLength);
}

void String::ReleaseHeapBuffer()
{
    if (IsInline())
    {
        return;
    }
    Char* chars = GetChars();
    if (GetCode() < 32)
    {
        ::operator delete(chars);
    }
    else if (System::AtomicDecrement(GetShareCount()) == 0)
    {
        ::operator delete(chars - kSharedHeaderSize);
    }
}

void String::CopyHeapBuffer(const String& other)
{
    System::MemCopy(mBytes, other.mBytes, sizeof(mBytes));
    if (other.GetCode() >= 32)
    {
        System::AtomicIncrement(other.GetShareCount());
        return;
    }
    UInt8 code;
    Char* chars = AllocateBuffer(kPrivateCapacity, code);
    System::MemCopy(chars, other.Begin(), kPrivateCapacity + 1);
    System::MemCopy(mBytes, &chars, sizeof(chars));
}

Bool String::IsShared() const
{
    return GetCode() >= 32 && System::AtomicAdd(GetShareCount(), 0) != 1;
}

void String::MakeUnique()
{
    if (!IsShared())
    {
        return;
    }
    const SInt32 length = GetLength();
    UInt8 code;
    Char* chars = AllocateBuffer(length, code);
    System::MemCopy(chars, Begin(), static_cast<UInt64>(length) + 1);
    ReleaseHeapBuffer();
    SetHeap(chars, length, code);
}

void String::InitChars(const Char* chars, SInt32 length)
{
    System::MemSet(mBytes, 0, sizeof(mBytes));
    if (length <= kInlineCapacity)
    {
        if (length > 0)
        {
            System::MemCopy(mBytes, chars, static_cast<UInt64>(length));
        }
        mBytes[15] = static_cast<UInt8>(length < 0 ? 0 : length);
        return;
    }
    UInt8 code;
    Char* block = AllocateBuffer(length, code);
    System::MemCopy(block, chars, static_cast<UInt64>(length));
    block[length] = 0;
    SetHeap(block, length, code);
}

Char* String::InsertChars(SInt32 index, SInt32 count, const Char* source)
{
    const SInt32 length = GetLength();
    if (index < 0 || count < 0 || index > length)
    {
        return nullptr;
    }
    const SInt64 wanted = static_cast<SInt64>(length) + count;
    if (wanted > 0x7FFFFFF0)
    {
        return nullptr;
    }
    const SInt32 newLength = static_cast<SInt32>(wanted);
    const SInt32 capacity = IsInline() ? kInlineCapacity : GetCapacity();
    Char* chars = GetChars();
    const Bool sourceInside = source != nullptr && source >= chars && source <= chars + length;
    if (newLength < capacity && !IsShared() && !sourceInside)
    {
        System::MemMove(chars + index + count, chars + index, static_cast<UInt64>(length - index));
        SetLength(newLength);
        chars[newLength] = 0;
        if (source != nullptr && count > 0)
        {
            System::MemCopy(chars + index, source, static_cast<UInt64>(count));
        }
        return chars + index;
    }
    UInt8 code;
    Char* block = AllocateBuffer(GrownCapacity(length, newLength), code);
    System::MemCopy(block, chars, static_cast<UInt64>(index));
    if (source != nullptr && count > 0)
    {
        System::MemCopy(block + index, source, static_cast<UInt64>(count));
    }
    System::MemCopy(block + index + count, chars + index, static_cast<UInt64>(length - index));
    block[newLength] = 0;
    // The old block goes only after the copy: the source may lie inside it.
    ReleaseHeapBuffer();
    SetHeap(block, newLength, code);
    return block + index;
}

void String::AppendCharGrow(Char character)
{
    if (IsInline())
    {
        UInt8 code;
        Char* block = AllocateBuffer(kPrivateCapacity, code);
        System::MemCopy(block, mBytes, sizeof(mBytes));
        SetHeap(block, block[15], code);
    }
    Char* chars;
    SInt32 length;
    System::MemCopy(&chars, mBytes, sizeof(chars));
    System::MemCopy(&length, mBytes + 8, sizeof(length));
    const UInt8 code = GetCode();
    Bool room;
    if (code < 32)
    {
        room = length < kPrivateCapacity;
    }
    else
    {
        const SInt32* header = reinterpret_cast<const SInt32*>(chars - kSharedHeaderSize);
        room = length < (code == 255 ? header[1] : code) && System::AtomicAdd(const_cast<SInt32*>(header), 0) == 1;
    }
    if (room)
    {
        chars[length] = character;
        chars[length + 1] = 0;
        ++length;
        System::MemCopy(mBytes + 8, &length, sizeof(length));
        return;
    }
    if (Char* gap = InsertChars(length, 1, nullptr))
    {
        *gap = character;
    }
}

// ---- construction ----

String::String(const Char* chars, SInt32 length)
{
    if (chars == nullptr || length < 0)
    {
        length = 0;
    }
    while (length > 0 && chars[length - 1] == 0)
    {
        --length;
    }
    InitChars(chars, length);
}

String::String(const Char* text) : String(text, text == nullptr ? 0 : static_cast<SInt32>(System::StrLength(text))) {}

String::String(String&& other) noexcept
{
    System::MemCopy(mBytes, other.mBytes, sizeof(mBytes));
    System::MemSet(other.mBytes, 0, sizeof(other.mBytes));
}

String& String::operator=(const String& other)
{
    if (other.IsInline())
    {
        ReleaseHeapBuffer();
        System::MemCopy(mBytes, other.mBytes, sizeof(mBytes));
    }
    else if (this != &other)
    {
        ReleaseHeapBuffer();
        CopyHeapBuffer(other);
    }
    return *this;
}

String& String::operator=(String&& other) noexcept
{
    if (this != &other)
    {
        ReleaseHeapBuffer();
        System::MemCopy(mBytes, other.mBytes, sizeof(mBytes));
        System::MemSet(other.mBytes, 0, sizeof(other.mBytes));
    }
    return *this;
}

String& String::operator=(const Char* text)
{
    const Char* chars = Begin();
    if (text != nullptr && text >= chars && text <= chars + GetLength())
    {
        String part(text);
        Swap(part);
        return *this;
    }
    ReleaseHeapBuffer();
    const SInt32 length = text == nullptr ? 0 : static_cast<SInt32>(System::StrLength(text));
    InitChars(text, length);
    return *this;
}

void String::Clear()
{
    ReleaseHeapBuffer();
    System::MemSet(mBytes, 0, sizeof(mBytes));
}

void String::Swap(String& other)
{
    UInt8 held[16];
    System::MemCopy(held, mBytes, sizeof(held));
    System::MemCopy(mBytes, other.mBytes, sizeof(held));
    System::MemCopy(other.mBytes, held, sizeof(held));
}

// ---- access and comparison ----

Char String::operator[](SInt32 position) const
{
    if (position < 0 || position > GetLength())
    {
        return 0;
    }
    return Begin()[position];
}

namespace
{
// The index of the first byte in which the two ranges differ, or count when they are equal. The library compare
// gives only a sign, so the ranges are scanned here with vector compares where the processor has them; a step
// that finds a difference knows its position from the compare mask.
SInt32 FirstDifferenceScalar(const UInt8* first, const UInt8* second, SInt32 position, SInt32 count)
{
    for (; position + 8 <= count; position += 8)
    {
        UInt64 a;
        UInt64 b;
        System::MemCopy(&a, first + position, 8);
        System::MemCopy(&b, second + position, 8);
        if (a != b)
        {
            // The low byte of a little-endian word comes first.
            return position + __builtin_ctzll(a ^ b) / 8;
        }
    }
    for (; position < count; ++position)
    {
        if (first[position] != second[position])
        {
            return position;
        }
    }
    return count;
}

#if defined(__x86_64__)
// 16-byte steps; a last step that would pass the end is moved back to end there, overlapping bytes already found
// equal, so its first difference is still the first overall.
SInt32 FirstDifferenceSse2(const UInt8* first, const UInt8* second, SInt32 count)
{
    const auto equalMask = [&](SInt32 at)
    {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + at));
        return static_cast<UInt32>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b))) ^ 0xFFFFu;
    };
    SInt32 position = 0;
    for (; position + 16 <= count; position += 16)
    {
        if (const UInt32 differ = equalMask(position))
        {
            return position + __builtin_ctz(differ);
        }
    }
    if (position < count)
    {
        const UInt32 differ = equalMask(count - 16);
        return differ == 0 ? count : count - 16 + __builtin_ctz(differ);
    }
    return count;
}

// 128 bytes per step in four 32-byte compares whose masks are combined; the differing step is then read mask by
// mask. Texts under 32 bytes take the 16-byte or word steps.
__attribute__((target("avx2"))) inline __m256i Equal32(const UInt8* first, const UInt8* second)
{
    return _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(first)),
                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(second)));
}

// The bits of the bytes that differ.
__attribute__((target("avx2"))) inline UInt32 Differ32(const UInt8* first, const UInt8* second)
{
    return ~static_cast<UInt32>(_mm256_movemask_epi8(Equal32(first, second)));
}

__attribute__((target("avx2"))) SInt32 FirstDifferenceAvx2(const UInt8* first, const UInt8* second, SInt32 count)
{
    SInt32 position = 0;
    for (; position + 128 <= count; position += 128)
    {
        const UInt8* a = first + position;
        const UInt8* b = second + position;
        const __m256i equal = _mm256_and_si256(_mm256_and_si256(Equal32(a, b), Equal32(a + 32, b + 32)),
                                               _mm256_and_si256(Equal32(a + 64, b + 64), Equal32(a + 96, b + 96)));
        if (static_cast<UInt32>(_mm256_movemask_epi8(equal)) != 0xFFFFFFFFu)
        {
            break;
        }
    }
    for (; position + 32 <= count; position += 32)
    {
        if (const UInt32 differ = Differ32(first + position, second + position))
        {
            return position + __builtin_ctz(differ);
        }
    }
    if (position < count && count >= 32)
    {
        const UInt32 differ = Differ32(first + count - 32, second + count - 32);
        return differ == 0 ? count : count - 32 + __builtin_ctz(differ);
    }
    const SInt32 rest = FirstDifferenceSse2(first + position, second + position, count - position);
    return position + rest;
}

Bool HasAvx2()
{
    static const Bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

SInt32 FirstDifference(const UInt8* first, const UInt8* second, SInt32 count)
{
#if defined(__x86_64__)
    if (count >= 16)
    {
        return count >= 64 && HasAvx2() ? FirstDifferenceAvx2(first, second, count)
                                        : FirstDifferenceSse2(first, second, count);
    }
#endif
    return FirstDifferenceScalar(first, second, 0, count);
}
} // namespace

SInt32 String::Compare(const String& other) const
{
    const SInt32 length = GetLength();
    const SInt32 otherLength = other.GetLength();
    const auto* mine = reinterpret_cast<const UInt8*>(Begin());
    const auto* theirs = reinterpret_cast<const UInt8*>(other.Begin());
    const SInt32 common = length < otherLength ? length : otherLength;
#if defined(__x86_64__)
    if (IsInline() && other.IsInline())
    {
        // Both texts are 16 readable bytes: one compare finds the first difference within the common length.
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mBytes));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(other.mBytes));
        const UInt32 differ = ~static_cast<UInt32>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b))) & ((1u << common) - 1u);
        if (differ != 0)
        {
            const SInt32 first = __builtin_ctz(differ);
            return static_cast<SInt32>(mine[first]) - static_cast<SInt32>(theirs[first]);
        }
        return length - otherLength;
    }
#endif
    const SInt32 at = mine == theirs ? common : FirstDifference(mine, theirs, common);
    if (at < common)
    {
        return static_cast<SInt32>(mine[at]) - static_cast<SInt32>(theirs[at]);
    }
    return length - otherLength;
}

SInt32 String::CompareChars(const Char* text) const
{
    const SInt32 length = GetLength();
    const auto* mine = reinterpret_cast<const UInt8*>(Begin());
    // A null text counts as empty.
    const auto* theirs = reinterpret_cast<const UInt8*>(text != nullptr ? text : "");
    for (SInt32 i = 0; i < length; ++i)
    {
        if (theirs[i] == 0)
        {
            return 1;
        }
        if (mine[i] != theirs[i])
        {
            return mine[i] > theirs[i] ? 1 : -1;
        }
    }
    return theirs[length] != 0 ? -1 : 0;
}

UInt32 String::GetHashValue() const
{
    if (IsInline())
    {
        return HashBytes(kHashSeed, mBytes, sizeof(mBytes));
    }
    return GetHashValue(Begin(), GetLength());
}

UInt32 String::GetHashValue(const Char* chars, SInt32 length)
{
    if (length > kInlineCapacity)
    {
        return HashBytes(kHashSeed, reinterpret_cast<const UInt8*>(chars), length);
    }
    UInt8 form[16] = {};
    if (length > 0)
    {
        System::MemCopy(form, chars, static_cast<UInt64>(length));
    }
    form[15] = static_cast<UInt8>(length < 0 ? 0 : length);
    return HashBytes(kHashSeed, form, sizeof(form));
}

Bool String::StartsWith(const Char* chars, SInt32 length) const
{
    return length >= 0 && GetLength() >= length &&
           (length == 0 || System::MemCompare(Begin(), chars, static_cast<UInt64>(length)) == 0);
}

Bool String::StartsWith(const String& other) const
{
    return StartsWith(other.Begin(), other.GetLength());
}

Bool String::EndsWith(const Char* chars, SInt32 length) const
{
    const SInt32 own = GetLength();
    return length >= 0 && own >= length &&
           (length == 0 || System::MemCompare(Begin() + own - length, chars, static_cast<UInt64>(length)) == 0);
}

Bool String::EndsWith(const String& other) const
{
    return EndsWith(other.Begin(), other.GetLength());
}

// ---- search ----

SInt32 String::FindChar(Char character, SInt32 start) const
{
    const SInt32 length = GetLength();
    if (start < 0 || start >= length)
    {
        return -1;
    }
    const Char* chars = Begin();
    const void* found = __builtin_memchr(chars + start, character, static_cast<UInt64>(length - start));
    return found == nullptr ? -1 : static_cast<SInt32>(static_cast<const Char*>(found) - chars);
}

namespace
{
// The first match of a pattern of at least two bytes at or after start; the pattern fits behind start.
[[gnu::noinline]] SInt32 FindInChars(const Char* chars, SInt32 length, const Char* pattern, SInt32 patternLength,
                                     SInt32 start)
{
    const SInt32 last = length - patternLength;
    const Char first = pattern[0];
    for (SInt32 at = start; at <= last; ++at)
    {
        const void* found = __builtin_memchr(chars + at, first, static_cast<UInt64>(last - at + 1));
        if (found == nullptr)
        {
            return -1;
        }
        at = static_cast<SInt32>(static_cast<const Char*>(found) - chars);
        // Patterns are mostly short: a byte loop beats a library call on them.
        SInt32 i = 1;
        if (patternLength <= 16)
        {
            while (i < patternLength && chars[at + i] == pattern[i])
            {
                ++i;
            }
        }
        else if (System::MemCompare(chars + at + 1, pattern + 1, static_cast<UInt64>(patternLength - 1)) == 0)
        {
            i = patternLength;
        }
        if (i == patternLength)
        {
            return at;
        }
    }
    return -1;
}
} // namespace

SInt32 String::Find(const Char* pattern, SInt32 patternLength, SInt32 start) const
{
    const SInt32 length = GetLength();
    if (start < 0 || start > length || patternLength < 0)
    {
        return -1;
    }
    if (patternLength == 0)
    {
        return start;
    }
    if (patternLength > length - start)
    {
        return -1;
    }
#if defined(__x86_64__)
    if (IsInline())
    {
        // All 16 bytes of an inline text may be read: one compare marks where the pattern's first byte stands, and
        // only those places are checked byte by byte.
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mBytes));
        const auto firsts = static_cast<UInt32>(_mm_movemask_epi8(_mm_cmpeq_epi8(text, _mm_set1_epi8(pattern[0]))));
        UInt32 candidates = ((2u << (length - patternLength)) - 1u) & ~((1u << start) - 1u) & firsts;
        for (; candidates != 0; candidates &= candidates - 1u)
        {
            const SInt32 at = __builtin_ctz(candidates);
            SInt32 i = 1;
            while (i < patternLength && mBytes[at + i] == static_cast<UInt8>(pattern[i]))
            {
                ++i;
            }
            if (i == patternLength)
            {
                return at;
            }
        }
        return -1;
    }
#endif
    if (patternLength == 1)
    {
        return FindChar(pattern[0], start);
    }
    return FindInChars(Begin(), length, pattern, patternLength, start);
}

SInt32 String::Find(const String& pattern, SInt32 start) const
{
    return Find(pattern.Begin(), pattern.GetLength(), start);
}

namespace
{
// Membership in a set of bytes: short sets by direct comparison, longer ones through a table.
class ByteSet
{
public:
    ByteSet(const Char* set, SInt32 setLength) : mSet(set), mLength(setLength)
    {
        if (setLength > 4)
        {
            for (SInt32 i = 0; i < setLength; ++i)
            {
                const UInt8 byte = static_cast<UInt8>(set[i]);
                mTable[byte >> 6] |= 1ull << (byte & 63);
            }
        }
    }

    Bool Contains(Char character) const
    {
        if (mLength > 4)
        {
            const UInt8 byte = static_cast<UInt8>(character);
            return (mTable[byte >> 6] >> (byte & 63)) & 1;
        }
        for (SInt32 i = 0; i < mLength; ++i)
        {
            if (mSet[i] == character)
            {
                return true;
            }
        }
        return false;
    }

private:
    const Char* mSet;
    SInt32 mLength;
    UInt64 mTable[4] = {};
};
} // namespace

SInt32 String::FindFirstOf(const Char* set, SInt32 setLength, SInt32 start) const
{
    const SInt32 length = GetLength();
    if (start < 0 || start > length || setLength <= 0)
    {
        return -1;
    }
    const ByteSet bytes(set, setLength);
    const Char* chars = Begin();
    for (SInt32 i = start; i < length; ++i)
    {
        if (bytes.Contains(chars[i]))
        {
            return i;
        }
    }
    return -1;
}

SInt32 String::FindFirstNotOf(const Char* set, SInt32 setLength, SInt32 start) const
{
    const SInt32 length = GetLength();
    if (start < 0 || start >= length)
    {
        return -1;
    }
    if (setLength <= 0)
    {
        return start;
    }
    const ByteSet bytes(set, setLength);
    const Char* chars = Begin();
    for (SInt32 i = start; i < length; ++i)
    {
        if (!bytes.Contains(chars[i]))
        {
            return i;
        }
    }
    return -1;
}

SInt32 String::ReverseFindChar(Char character, SInt32 start) const
{
    if (start < 0 || start >= GetLength())
    {
        return -1;
    }
    const Char* chars = Begin();
    for (SInt32 i = start; i >= 0; --i)
    {
        if (chars[i] == character)
        {
            return i;
        }
    }
    return -1;
}

SInt32 String::ReverseFind(const Char* pattern, SInt32 patternLength, SInt32 start) const
{
    if (start < 0 || start >= GetLength() || patternLength <= 0)
    {
        return -1;
    }
    if (patternLength == 1)
    {
        return ReverseFindChar(pattern[0], start);
    }
    const Char* chars = Begin();
    for (SInt32 i = start - patternLength + 1; i >= 0; --i)
    {
        if (System::MemCompare(chars + i, pattern, static_cast<UInt64>(patternLength)) == 0)
        {
            return i;
        }
    }
    return -1;
}

// ---- editing ----

// Lends the 16 bytes of a String to a String of the slow path, which may change them; whatever it holds at the
// end belongs to the caller again, also when an allocation throws (then the caller keeps its text unchanged).
class String::Adopted
{
public:
    explicit Adopted(Words words) { mText.SetWords(words); }
    ~Adopted() { System::MemSet(mText.mBytes, 0, sizeof(mText.mBytes)); }
    Adopted(const Adopted&) = delete;
    Adopted& operator=(const Adopted&) = delete;

    String& Text() { return mText; }
    Words GetWords() const { return mText.GetWords(); }

private:
    String mText;
};

void String::Release(Words text)
{
    Adopted adopted(text);
    adopted.Text().ReleaseHeapBuffer();
}

String::Words String::AppendGrown(Words text, const Char* chars, SInt32 length)
{
    // The append found no room in place, so inserting at the end would move the text to a new block: this is
    // that move, without the insertion's checks and tail.
    Adopted adopted(text);
    String& target = adopted.Text();
    const SInt32 own = target.GetLength();
    const SInt64 wanted = static_cast<SInt64>(own) + length;
    if (wanted > 0x7FFFFFF0)
    {
        return text;
    }
    const SInt32 newLength = static_cast<SInt32>(wanted);
    UInt8 code;
    Char* block = AllocateBuffer(GrownCapacity(own, newLength), code);
    if (target.IsInline())
    {
        // Every new block has room for all 16 bytes; whatever follows the text is overwritten below.
        System::MemCopy(block, target.mBytes, sizeof(target.mBytes));
    }
    else
    {
        System::MemCopy(block, target.GetHeapChars(), static_cast<UInt64>(own));
    }
    System::MemCopy(block + own, chars, static_cast<UInt64>(length));
    block[newLength] = 0;
    // The old block goes only after the copy: the source may lie inside it.
    target.ReleaseHeapBuffer();
    target.SetHeap(block, newLength, code);
    return adopted.GetWords();
}

String::Words String::AppendCharGrown(Words text, Char character)
{
    Adopted adopted(text);
    adopted.Text().AppendCharGrow(character);
    return adopted.GetWords();
}

String& String::AppendFill(Char character, UInt32 count)
{
    if (count == 0 || count > 0x7FFFFFF0u)
    {
        return *this;
    }
    if (Char* gap = InsertChars(GetLength(), static_cast<SInt32>(count), nullptr))
    {
        System::MemSet(gap, static_cast<UInt8>(character), count);
    }
    return *this;
}

String String::operator+(const String& other) const
{
    String result;
    const SInt32 length = GetLength();
    const SInt32 otherLength = other.GetLength();
    if (Char* gap = result.InsertChars(0, length + otherLength, nullptr))
    {
        System::MemCopy(gap, Begin(), static_cast<UInt64>(length));
        System::MemCopy(gap + length, other.Begin(), static_cast<UInt64>(otherLength));
    }
    return result;
}

String String::operator+(const Char* text) const
{
    String result(*this);
    if (text != nullptr)
    {
        result.Append(text, static_cast<SInt32>(System::StrLength(text)));
    }
    return result;
}

Bool String::Remove(SInt32 position, SInt32 count)
{
    const SInt32 length = GetLength();
    if (position < 0 || count < 0 || static_cast<SInt64>(position) + count > length)
    {
        return false;
    }
    if (count == 0)
    {
        return true;
    }
    MakeUnique();
    Char* chars = GetChars();
    System::MemMove(chars + position, chars + position + count, static_cast<UInt64>(length - position - count) + 1);
    const SInt32 newLength = length - count;
    if (IsInline())
    {
        System::MemSet(mBytes + newLength, 0, static_cast<UInt64>(15 - newLength));
    }
    SetLength(newLength);
    return true;
}

SInt32 String::RemoveAll(Char character)
{
    const SInt32 first = FindChar(character, 0);
    if (first < 0)
    {
        return 0;
    }
    MakeUnique();
    const SInt32 length = GetLength();
    Char* chars = GetChars();
    SInt32 kept = first;
    for (SInt32 i = first + 1; i < length; ++i)
    {
        if (chars[i] != character)
        {
            chars[kept++] = chars[i];
        }
    }
    if (IsInline())
    {
        System::MemSet(mBytes + kept, 0, static_cast<UInt64>(15 - kept));
    }
    else
    {
        chars[kept] = 0;
    }
    SetLength(kept);
    return length - kept;
}

SInt32 String::Replace(const Char* pattern, SInt32 patternLength, const Char* replacement, SInt32 replacementLength)
{
    // An empty pattern would match at the same place without end.
    if (patternLength <= 0 || replacementLength < 0)
    {
        return 0;
    }
    String result;
    SInt32 matches = 0;
    SInt32 position = 0;
    const Char* chars = Begin();
    for (SInt32 match = Find(pattern, patternLength, 0); match >= 0; match = Find(pattern, patternLength, position))
    {
        result.Append(chars + position, match - position);
        result.Append(replacement, replacementLength);
        position = match + patternLength;
        ++matches;
    }
    if (matches > 0)
    {
        result.Append(chars + position, GetLength() - position);
        Swap(result);
    }
    return matches;
}

Bool String::Truncate(SInt32 length)
{
    const SInt32 own = GetLength();
    if (length < 0 || length > own)
    {
        return false;
    }
    if (length == own)
    {
        return true;
    }
    if (IsInline())
    {
        System::MemSet(mBytes + length, 0, static_cast<UInt64>(15 - length));
    }
    else
    {
        MakeUnique();
        GetChars()[length] = 0;
    }
    SetLength(length);
    return true;
}

// ---- substrings ----

String String::Slice(SInt32 start, SInt32 count) const
{
    return String(Begin() + start, count);
}

String String::Mid(SInt32 start, SInt32 count) const
{
    const SInt32 length = GetLength();
    start = start < 0 ? 0 : (start > length ? length : start);
    count = count < 0 ? 0 : count;
    if (count > length - start)
    {
        count = length - start;
    }
    return Slice(start, count);
}

String String::Mid(SInt32 start) const
{
    return Mid(start, GetLength());
}

String String::Left(SInt32 count) const
{
    return Mid(0, count);
}

String String::Right(SInt32 count) const
{
    // The length minus a very negative count would overflow; such a count takes nothing anyway.
    if (count <= 0)
    {
        return String();
    }
    return Mid(GetLength() - count, count);
}

String String::GetBetween(const String& startMarker, const String& endMarker, Bool acceptMissingStart,
                          Bool acceptMissingEnd) const
{
    const SInt32 length = GetLength();
    SInt32 from = 0;
    const SInt32 startAt = startMarker.GetLength() > 0 ? Find(startMarker, 0) : -1;
    if (startAt >= 0)
    {
        from = startAt + startMarker.GetLength();
    }
    else if (!acceptMissingStart)
    {
        return String();
    }
    const SInt32 endAt = endMarker.GetLength() > 0 ? Find(endMarker, from) : -1;
    if (endAt >= 0)
    {
        return Slice(from, endAt - from);
    }
    return acceptMissingEnd ? Slice(from, length - from) : String();
}

String String::Trim() const
{
    const SInt32 length = GetLength();
    if (length == 0)
    {
        return String();
    }
    const Char* chars = Begin();
    SInt32 first = 0;
    SInt32 end = length;
    while (first < end && Util::IsBlank(chars[first]))
    {
        ++first;
    }
    while (end > first && Util::IsBlank(chars[end - 1]))
    {
        --end;
    }
    return Slice(first, end - first);
}

String String::TrimLeft() const
{
    const SInt32 length = GetLength();
    const Char* chars = Begin();
    SInt32 first = 0;
    while (first < length && Util::IsBlank(chars[first]))
    {
        ++first;
    }
    return first == 0 ? *this : Slice(first, length - first);
}

String String::TrimRight() const
{
    const SInt32 length = GetLength();
    const Char* chars = Begin();
    SInt32 end = length;
    while (end > 0 && Util::IsBlank(chars[end - 1]))
    {
        --end;
    }
    return end == length ? *this : Slice(0, end);
}

namespace
{
// Copies the text byte by byte; after a 0xC3 lead byte the next byte is copied too and, when it is one of the
// three German capital (or small) umlauts, changed to the other case.
void ChangeCase(Char* chars, SInt32 length, Bool toLower)
{
    for (SInt32 i = 0; i < length; ++i)
    {
        const UInt8 byte = static_cast<UInt8>(chars[i]);
        if (byte == 0xC3 && i + 1 < length)
        {
            ++i;
            const UInt8 next = static_cast<UInt8>(chars[i]);
            const UInt8 from[3] = {static_cast<UInt8>(toLower ? 0x84 : 0xA4), static_cast<UInt8>(toLower ? 0x96 : 0xB6),
                                   static_cast<UInt8>(toLower ? 0x9C : 0xBC)};
            for (UInt8 k = 0; k < 3; ++k)
            {
                if (next == from[k])
                {
                    chars[i] = static_cast<Char>(next ^ 0x20);
                }
            }
        }
        else if (toLower && byte >= 'A' && byte <= 'Z')
        {
            chars[i] = static_cast<Char>(byte + ('a' - 'A'));
        }
        else if (!toLower && byte >= 'a' && byte <= 'z')
        {
            chars[i] = static_cast<Char>(byte - ('a' - 'A'));
        }
    }
}
} // namespace

String String::ToLowerUTF8() const
{
    String result;
    result.Append(Begin(), GetLength());
    if (result.GetLength() > 0)
    {
        ChangeCase(result.GetChars(), result.GetLength(), true);
    }
    return result;
}

String String::ToUpperUTF8() const
{
    String result;
    result.Append(Begin(), GetLength());
    if (result.GetLength() > 0)
    {
        ChangeCase(result.GetChars(), result.GetLength(), false);
    }
    return result;
}
} // namespace Vesk
