// Shared by the tests of the native kind readers: a started resource factory whose native object factory creates
// objects from bytes, a test fixture that reads one such object, and hand-made chunk files whose chunk data are given
// as little-endian words.
#pragma once

#include "engine/resource/factory.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/object.h"
#include "engine/resource/tests/test_configuration.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace Vesk::Resource
{
class KindReader
{
public:
    KindReader() : mFactory(Factory::Create(mConfiguration.Get(), nullptr))
    {
        mFactory->Init();
        mNative = mFactory->GetNativeObjectFactory();
    }
    ~KindReader()
    {
        mFactory->DeInit();
        Factory::Destroy(mFactory);
    }
    KindReader(const KindReader&) = delete;
    KindReader& operator=(const KindReader&) = delete;

    IObject* Create(IEnums::ResourceType type, const ConstData& file, Result& result, Bool& releasable)
    {
        return mNative->CreateObject(type, nullptr, String("r"), String("r.bin"), IEnums::FileCategory::ROOT, file,
                                     releasable, result);
    }
    IObject* Create(IEnums::ResourceType type, const ConstData& file, Result& result)
    {
        Bool releasable = true;
        return Create(type, file, result, releasable);
    }
    void Destroy(IObject* object) { mNative->DestroyObject(object); }

private:
    TestConfiguration mConfiguration;
    IFactory* mFactory;
    IObjectFactory* mNative;
};

// A test that reads a file of one kind through a reader of its own and keeps the object, its bytes and the read's
// result until the test ends.
template <class Kind, IEnums::ResourceType kType> class KindReadTest : public testing::Test
{
protected:
    const Kind* Read(const Data& file)
    {
        mFile = file;
        mObject = mReader.Create(kType, mFile, mResult, mReleasable);
        return dynamic_cast<const Kind*>(mObject);
    }
    void TearDown() override
    {
        if (mObject != nullptr)
        {
            mReader.Destroy(mObject);
        }
    }

    KindReader mReader;
    Data mFile;
    IObject* mObject = nullptr;
    Result mResult;
    Bool mReleasable = true;
};

// The result codes the readers' refusals carry, as the SInt32 the results hold.
inline constexpr SInt32 kParsingError = static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR);
inline constexpr SInt32 kVersionError = static_cast<SInt32>(IEnums::ResultCode::VERSION_ERROR);

inline UInt32 FloatBits(Float value)
{
    UInt32 bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

struct WordChunk
{
    const char* tag;
    std::vector<UInt32> words;
};

// A chunk file of the given type (form "VESK") holding the chunks in order.
inline Data WordFile(const char* type, const std::vector<WordChunk>& chunks)
{
    auto tag = [](const char* text) { return Util::LoadBigEndian32(reinterpret_cast<const UInt8*>(text)); };
    Util::IffData writer(tag(type));
    for (const WordChunk& chunk : chunks)
    {
        UInt8* block = writer.CreateChunk(tag(chunk.tag), 8, static_cast<UInt32>(chunk.words.size() * 4));
        for (size_t i = 0; i < chunk.words.size(); ++i)
        {
            Util::IffData::WriteUInt32(block, static_cast<UInt32>(i * 4), chunk.words[i]);
        }
        writer.AddChunk(block);
    }
    Data out;
    writer.Create(out);
    return out;
}

inline Data WordFile(const char* type, std::initializer_list<WordChunk> chunks)
{
    return WordFile(type, std::vector<WordChunk>(chunks));
}

// The words of a version chunk: the four characters, then the given words.
inline std::vector<UInt32> Head(const char* version, std::vector<UInt32> words)
{
    words.insert(words.begin(), Util::LoadLittleEndian32(reinterpret_cast<const UInt8*>(version)));
    return words;
}

inline std::vector<std::string> ErrorTexts(const Result& result)
{
    std::vector<std::string> texts;
    for (UInt32 i = 0; i < result.GetNumberOfErrors(); ++i)
    {
        texts.push_back(result.GetErrorText(i).Begin());
    }
    return texts;
}

inline std::vector<UInt8> Bytes(const ConstData& data)
{
    return std::vector<UInt8>(data.GetData(), data.GetData() + data.GetByteSize());
}

// Everything a native class's probe answers for the bytes and the type asked for; the outputs start as a caller
// without a guess would set them.
struct ProbeAnswer
{
    Bool accepted = false;
    IEnums::ResourceType kind = IEnums::ResourceType::DEFAULT;
    IEnums::FileType fileType = IEnums::FileType::UNKNOWN;
    Bool headerFound = false;
    Bool versionSupported = false;
};

template <class Native> ProbeAnswer Probe(const ConstData& file, IEnums::ResourceType type)
{
    ProbeAnswer answer;
    answer.accepted = Native::GetObjectInfo(file, type, String(), &answer.kind, &answer.fileType, &answer.headerFound,
                                            &answer.versionSupported);
    return answer;
}

// A row of a native probe's table: the bytes, the type asked for, and whether the probe accepts them and finds a
// head chunk; the version counts as supported exactly where the probe accepts.
struct ProbeCase
{
    const char* what;
    Data file;
    IEnums::ResourceType type;
    Bool accepted;
    Bool headerFound;
};

template <class Native, size_t Count> void ExpectProbes(const ProbeCase (&cases)[Count])
{
    for (const ProbeCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const ProbeAnswer answer = Probe<Native>(c.file, c.type);
        EXPECT_EQ(answer.accepted, c.accepted);
        EXPECT_EQ(answer.headerFound, c.headerFound);
        EXPECT_EQ(answer.versionSupported, c.accepted);
    }
}

// The records of a native kind and of the abstract kind it reads: the native record creates and probes with the
// class's own functions and is based on the abstract one, which does neither, has no attribute table and is based
// on Object's record.
template <class Native, class Kind> void ExpectNativeKindRecords(const char* nativeName, const char* kindName)
{
    const ObjectClassInfo& native = Native::GetStaticClassInfo();
    EXPECT_STREQ(native.GetClassName().Begin(), nativeName);
    EXPECT_EQ(native.GetCreateFunction(), &Native::Create);
    EXPECT_EQ(native.GetProbeFunction(), &Native::GetObjectInfo);
    EXPECT_EQ(native.GetBaseClassInfo(), &Kind::GetStaticClassInfo());
    const ObjectClassInfo& abstract = Kind::GetStaticClassInfo();
    EXPECT_STREQ(abstract.GetClassName().Begin(), kindName);
    EXPECT_EQ(abstract.GetCreateFunction(), nullptr);
    EXPECT_EQ(abstract.GetProbeFunction(), nullptr);
    EXPECT_EQ(abstract.GetAttributeInfoTable(), nullptr);
    EXPECT_EQ(abstract.GetBaseClassInfo(), &Object::GetStaticClassInfo());
}
} // namespace Vesk::Resource
