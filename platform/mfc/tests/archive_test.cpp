#include "platform/mfc/archive.h"
#include "platform/mfc/array.h"
#include "platform/mfc/list.h"
#include "platform/mfc/map.h"
#include "platform/mfc/mem_file.h"
#include "platform/mfc/shared_file.h"

#include "testing/desktop/stored_bytes.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using TestSupport::Stored;

std::vector<BYTE> Bytes(std::initializer_list<int> values)
{
    std::vector<BYTE> out;
    for (int v : values)
    {
        out.push_back(static_cast<BYTE>(v));
    }
    return out;
}

template <class T> T LoadOne(const std::vector<BYTE>& bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    T value{};
    ar >> value;
    return value;
}
} // namespace

class CShape : public CObject
{
    DECLARE_SERIAL(CShape)
public:
    LONG mSide = 0;
    CShape* mNext = nullptr;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar << mSide << mNext;
        }
        else
        {
            ar >> mSide >> mNext;
        }
    }
};
IMPLEMENT_SERIAL(CShape, CObject, 2)

class CVersioned : public CObject
{
    DECLARE_SERIAL(CVersioned)
public:
    UINT mSchemaSeen = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading())
        {
            mSchemaSeen = ar.GetObjectSchema();
        }
    }
};
IMPLEMENT_SERIAL(CVersioned, CObject, VERSIONABLE_SCHEMA | 5)

TEST(Archive, ScalarsAreLittleEndian)
{
    auto bytes = Stored(
        [](CArchive& ar)
        { ar << BYTE(0x12) << WORD(0x3456) << LONG(-2) << DWORD(0x789ABCDE) << true << LONGLONG(0x0102030405060708); });
    EXPECT_EQ(bytes,
              Bytes({0x12, 0x56, 0x34, 0xFE, 0xFF, 0xFF, 0xFF, 0xDE, 0xBC, 0x9A, 0x78, 0x01, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(Archive, FloatsAreIeeeAndRoundTrip)
{
    auto bytes = Stored([](CArchive& ar) { ar << 1.0f << -2.5; });
    EXPECT_EQ(bytes, Bytes({0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0x04, 0xC0}));
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    float f = 0;
    double d = 0;
    ar >> f >> d;
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(d, -2.5);
}

TEST(Archive, TextLengthPrefixes)
{
    struct Case
    {
        int length;
        std::vector<BYTE> prefix;
    };
    const Case cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {300, Bytes({0xFF, 0x2C, 0x01})},
        {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases)
    {
        CString text(std::string(static_cast<size_t>(c.length), 'a'));
        auto bytes = Stored([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(bytes.size(), c.prefix.size() + static_cast<size_t>(c.length)) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        EXPECT_EQ(LoadOne<CString>(bytes), text) << c.length;
    }
}

TEST(Archive, WideTextIsReadAsUtf8)
{
    // Marker 0xFF 0xFFFE, length 3, then UTF-16LE "Grü" and a surrogate pair would follow in longer texts.
    auto bytes = Bytes({0xFF, 0xFE, 0xFF, 0x04, 'G', 0, 'r', 0, 0xFC, 0x00, 0x3D, 0xD8, 0x00, 0xDE});
    bytes[3] = 5; // five UTF-16 units: G r ü and one surrogate pair
    EXPECT_EQ(LoadOne<CString>(bytes), CString("Gr\xC3\xBC\xF0\x9F\x98\x80"));
}

TEST(Archive, TruncatedInputThrowsEndOfFile)
{
    const std::vector<BYTE> cases[] = {
        Bytes({0x05, 'a', 'b'}),                           // text shorter than its prefix
        Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), // huge length, no bytes behind it
        Bytes({0x01, 0x02}),                               // a 4-byte integer cut short
    };
    for (const auto& bytes : cases)
    {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        try
        {
            CString s;
            if (bytes.size() == 2)
            {
                LONG l;
                ar >> l;
            }
            else
            {
                ar >> s;
            }
            ADD_FAILURE() << "no exception";
        }
        catch (CArchiveException* e)
        {
            EXPECT_EQ(e->m_cause, CArchiveException::endOfFile);
            e->Delete();
        }
    }
}

TEST(Archive, DirectionIsEnforced)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    LONG l = 0;
    try
    {
        ar >> l;
        ADD_FAILURE();
    }
    catch (CArchiveException* e)
    {
        EXPECT_EQ(e->m_cause, CArchiveException::writeOnly);
        e->Delete();
    }
}

TEST(Archive, CountsUseWordThenEscape)
{
    EXPECT_EQ(Stored([](CArchive& ar) { ar.WriteCount(0xFFFE); }), Bytes({0xFE, 0xFF}));
    EXPECT_EQ(Stored([](CArchive& ar) { ar.WriteCount(0xFFFF); }), Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
}

TEST(Archive, ObjectsCarryClassRecordThenIndices)
{
    CShape a;
    CShape b;
    a.mSide = 7;
    a.mNext = &b;
    b.mSide = 9;
    b.mNext = &a; // a cycle is written as a back reference
    auto bytes = Stored([&](CArchive& ar) { ar << &a; });
    std::vector<BYTE> expected = Bytes({0xFF, 0xFF, 0x02, 0x00, 0x06, 0x00, 'C', 'S', 'h', 'a', 'p', 'e', 7, 0, 0, 0,
                                        // b: known class (index 1) then its fields, then a as object index 2
                                        0x01, 0x80, 9, 0, 0, 0, 0x02, 0x00});
    EXPECT_EQ(bytes, expected);

    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CShape* loaded = nullptr;
    ar >> loaded;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->mSide, 7);
    ASSERT_NE(loaded->mNext, nullptr);
    EXPECT_EQ(loaded->mNext->mSide, 9);
    EXPECT_EQ(loaded->mNext->mNext, loaded);
    delete loaded->mNext;
    delete loaded;
}

TEST(Archive, BadObjectStreamsAreRefused)
{
    struct Case
    {
        std::vector<BYTE> bytes;
        int cause;
    };
    const Case cases[] = {
        {Bytes({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00, 'C', 'S', 'h', 'a', 'p', 'e'}), CArchiveException::badSchema},
        {Bytes({0xFF, 0xFF, 0x01, 0x00, 0x04, 0x00, 'N', 'o', 'n', 'e'}), CArchiveException::badClass},
        {Bytes({0x05, 0x00}), CArchiveException::badIndex},
        {Bytes({0x03, 0x80}), CArchiveException::badIndex},
        {Bytes({0xFF, 0xFF, 0x00, 0x00, 0xFF, 0x7F}), CArchiveException::badClass}, // name too long
    };
    for (const Case& c : cases)
    {
        CMemFile file(c.bytes.data(), static_cast<UINT>(c.bytes.size()));
        CArchive ar(&file, CArchive::load);
        try
        {
            CShape* p = nullptr;
            ar >> p;
            delete p;
            ADD_FAILURE() << "no exception for cause " << c.cause;
        }
        catch (CArchiveException* e)
        {
            EXPECT_EQ(e->m_cause, c.cause);
            e->Delete();
        }
    }
}

TEST(Archive, VersionableSchemaHandsStoredNumberToObject)
{
    auto bytes = Bytes({0xFF, 0xFF, 0x03, 0x00, 0x0A, 0x00, 'C', 'V', 'e', 'r', 's', 'i', 'o', 'n', 'e', 'd'});
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CObject* p = nullptr;
    ar >> p;
    auto* v = DYNAMIC_DOWNCAST(CVersioned, p);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->mSchemaSeen, 3u);
    delete p;
}

TEST(Archive, CollectionsRoundTripInTheirLayout)
{
    CStringArray strings;
    strings.Add("ab");
    strings.Add("");
    CDWordArray words;
    words.Add(1);
    words.Add(0x01020304);
    CStringList names;
    names.AddTail("x");
    CMap<CString, const char*, LONG, LONG> map;
    map["k"] = 5;
    auto bytes = Stored(
        [&](CArchive& ar)
        {
            strings.Serialize(ar);
            words.Serialize(ar);
            names.Serialize(ar);
            map.Serialize(ar);
        });
    EXPECT_EQ(bytes, Bytes({2, 0, 2, 'a', 'b', 0,             // string array
                            2, 0, 1, 0,   0,   0, 4, 3, 2, 1, // double words
                            1, 0, 1, 'x',                     // string list
                            1, 0, 1, 'k', 5,   0, 0, 0}));    // map: key then value
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CStringArray strings2;
    CDWordArray words2;
    CStringList names2;
    CMap<CString, const char*, LONG, LONG> map2;
    strings2.Serialize(ar);
    words2.Serialize(ar);
    names2.Serialize(ar);
    map2.Serialize(ar);
    ASSERT_EQ(strings2.GetSize(), 2);
    EXPECT_EQ(strings2[0], "ab");
    EXPECT_EQ(words2[1], 0x01020304u);
    EXPECT_EQ(names2.GetHead(), "x");
    LONG v = 0;
    EXPECT_TRUE(map2.Lookup("k", v));
    EXPECT_EQ(v, 5);
}

TEST(Archive, GeometryAndLargeBuffersRoundTrip)
{
    // More than one 4096-byte buffer so that refills and flushes in the middle of values are exercised.
    auto bytes = Stored(
        [](CArchive& ar)
        {
            for (int i = 0; i < 3000; ++i)
            {
                ar << CPoint(i, -i) << CRect(1, 2, 3, 4);
            }
        });
    ASSERT_EQ(bytes.size(), 3000u * 24u);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load, 100);
    for (int i = 0; i < 3000; ++i)
    {
        CPoint p;
        CRect r;
        ar >> p >> r;
        ASSERT_EQ(p, CPoint(i, -i));
        ASSERT_EQ(r, CRect(1, 2, 3, 4));
    }
}

TEST(Archive, ObjectListsStoreEachObjectOnceAndShareReferences)
{
    CShape a;
    CShape b;
    a.mSide = 1;
    b.mSide = 2;
    CObList list;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&a); // the same object twice is written once and referred to after
    auto bytes = Stored([&](CArchive& ar) { list.Serialize(ar); });
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CObList loaded;
    loaded.Serialize(ar);
    ASSERT_EQ(loaded.GetCount(), 3);
    POSITION pos = loaded.GetHeadPosition();
    auto* first = static_cast<CShape*>(loaded.GetNext(pos));
    auto* second = static_cast<CShape*>(loaded.GetNext(pos));
    auto* third = static_cast<CShape*>(loaded.GetNext(pos));
    EXPECT_EQ(first, third);
    EXPECT_EQ(first->mSide, 1);
    EXPECT_EQ(second->mSide, 2);
    delete first;
    delete second;
}

TEST(Archive, NonSerialisableObjectsAreRefused)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CObject* plain = new CStringList; // serialisable
    CPtrList pointers;                // not
    EXPECT_NO_THROW(ar << plain);
    try
    {
        ar << static_cast<CObject*>(&pointers);
        ADD_FAILURE();
    }
    catch (CNotSupportedException* e)
    {
        e->Delete();
    }
    delete plain;
}

// Creatable by name, but not serialisable.
class CCreatableOnly : public CObject
{
    DECLARE_DYNCREATE(CCreatableOnly)
};
IMPLEMENT_DYNCREATE(CCreatableOnly, CObject)

// A file naming a class that is creatable but not serialisable makes no object; nor does one nesting objects deeper
// than the archive allows.
TEST(Archive, FilesCreateOnlySerialisableClassesAndNestOnlySoDeep)
{
    auto chain = [](int length)
    {
        std::vector<CShape> shapes(static_cast<std::size_t>(length));
        for (std::size_t i = 0; i + 1 < shapes.size(); ++i)
        {
            shapes[i].mNext = &shapes[i + 1];
        }
        return Stored([&](CArchive& ar) { ar << &shapes[0]; });
    };
    // A new-class tag, the schema, the name's length and the name.
    auto newClass = [](WORD schema, const std::string& name)
    {
        std::vector<BYTE> bytes = Bytes({0xFF, 0xFF, schema & 0xFF, schema >> 8, static_cast<int>(name.size()), 0});
        bytes.insert(bytes.end(), name.begin(), name.end());
        return bytes;
    };
    struct Case
    {
        const char* what;
        std::vector<BYTE> bytes;
        int cause; // -1: loads
    };
    const Case cases[] = {
        {"creatable class with the non-serialisable schema", newClass(0xFFFF, "CCreatableOnly"),
         CArchiveException::badClass},
        {"creatable class with another schema", newClass(1, "CCreatableOnly"), CArchiveException::badClass},
        {"64 objects nested", chain(CArchive::nMaxObjectDepth), -1},
        {"65 objects nested", chain(CArchive::nMaxObjectDepth + 1), CArchiveException::genericException},
    };
    for (const Case& c : cases)
    {
        CMemFile file(c.bytes.data(), static_cast<UINT>(c.bytes.size()));
        CArchive ar(&file, CArchive::load);
        try
        {
            CObject* p = nullptr;
            ar >> p;
            EXPECT_EQ(c.cause, -1) << c.what;
            auto* shape = DYNAMIC_DOWNCAST(CShape, p);
            if (shape == nullptr)
            {
                delete p;
            }
            while (shape != nullptr)
            {
                CShape* next = shape->mNext;
                delete shape;
                shape = next;
            }
        }
        catch (CArchiveException* e)
        {
            EXPECT_EQ(e->m_cause, c.cause) << c.what;
            e->Delete();
        }
    }
}

TEST(Archive, RemainingScalarsAndFixedArraysKeepTheirWidths)
{
    CByteArray bytes;
    bytes.Add(0xAB);
    CWordArray words;
    words.Add(0x1234);
    CUIntArray uints;
    uints.Add(0x01020304);
    auto stored = Stored(
        [&](CArchive& ar)
        {
            ar << 'c' << static_cast<SHORT>(-2) << L'\u00FC' << ULONGLONG(1) << CSize(3, -3);
            bytes.Serialize(ar);
            words.Serialize(ar);
            uints.Serialize(ar);
        });
    EXPECT_EQ(stored, Bytes({'c',  0xFE, 0xFF, 0xFC, 0x00, 1, 0,    0, 0, 0,    0,    0, 0, 3, 0, 0, 0,
                             0xFD, 0xFF, 0xFF, 0xFF, 1,    0, 0xAB, 1, 0, 0x34, 0x12, 1, 0, 4, 3, 2, 1}));
    CMemFile file(stored.data(), static_cast<UINT>(stored.size()));
    CArchive ar(&file, CArchive::load);
    char c = 0;
    SHORT s = 0;
    wchar_t w = 0;
    ULONGLONG u = 0;
    CSize size;
    ar >> c >> s >> w >> u >> size;
    EXPECT_EQ(c, 'c');
    EXPECT_EQ(s, -2);
    EXPECT_EQ(w, L'\u00FC');
    EXPECT_EQ(u, 1u);
    EXPECT_EQ(size, CSize(3, -3));
    CByteArray bytes2;
    CWordArray words2;
    CUIntArray uints2;
    bytes2.Serialize(ar);
    words2.Serialize(ar);
    uints2.Serialize(ar);
    EXPECT_EQ(bytes2[0], 0xAB);
    EXPECT_EQ(words2[0], 0x1234);
    EXPECT_EQ(uints2[0], 0x01020304u);
}

TEST(Archive, LinesAndRawBytesOverASharedFile)
{
    CSharedFile shared;
    {
        CArchive ar(&shared, CArchive::store);
        ar.WriteString("first\r\nsecond");
        ar.Close();
    }
    EXPECT_EQ(shared.GetBufferSize(), 4096u);
    shared.SeekToBegin();
    CArchive ar(&shared, CArchive::load);
    CString line;
    EXPECT_TRUE(ar.ReadString(line));
    EXPECT_EQ(line, "first");
    EXPECT_TRUE(ar.ReadString(line));
    EXPECT_EQ(line, "second");
    EXPECT_FALSE(ar.ReadString(line));
}
