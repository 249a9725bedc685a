#include "engine/resource/xml_parser.h"

#include "engine/base/error_output.h"
#include "engine/base/text_conversions.h"

#include <cstring>
#include <expat.h>

namespace Vesk::Util
{
namespace
{
Bool IsNamespaceDeclaration(const char* name)
{
    return std::strcmp(name, "xmlns") == 0 || std::strncmp(name, "xmlns:", 6) == 0;
}
} // namespace

XmlParser::XmlParser() : mLogPrefix("Util::XmlParser") {}

XmlParser::~XmlParser()
{
    ClearAttributeStack();
}

void XmlParser::ClearAttributeStack()
{
    for (const OpenElement& open : mAttributeStack)
    {
        if (open.owned)
        {
            delete open.attributes;
        }
    }
    mAttributeStack.Empty();
}

Bool XmlParser::Parse(const ConstData& data)
{
    return Parse(data, String());
}

Bool XmlParser::Parse(const ConstData& data, const String& fileName)
{
    mDepth = -1;
    mSkipCount = 0;
    mRootAccepted = false;
    mFailed = false;
    mErrorAfterRoot = false;
    mFileName = fileName;
    mErrorMessage.Clear();
    mElementName.Clear();
    ClearAttributeStack();

    mParser = XML_ParserCreate(nullptr);
    if (mParser == nullptr)
    {
        mFileName.Clear();
        return false;
    }
    // Outside documents must not reach other files: no parameter entities and no external entities (expat loads
    // none without an external entity handler, and none is installed).
    XML_SetParamEntityParsing(mParser, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetUserData(mParser, this);
    XML_SetElementHandler(mParser, &XmlParser::HandleStartElement, &XmlParser::HandleEndElement);
    XML_SetCdataSectionHandler(mParser, &XmlParser::HandleStartCdata, &XmlParser::HandleEndCdata);
    if (!mCharacterDataIgnored)
    {
        XML_SetCharacterDataHandler(mParser, &XmlParser::HandleCharacterData);
    }

    // A block too large for expat's length type is handed over as empty, which fails as a document without root.
    const UInt64 size = data.GetByteSize();
    const int length = size > 0x7FFFFFFFu ? 0 : static_cast<int>(size);
    const char* bytes = length == 0 ? "" : reinterpret_cast<const char*>(data.GetData());
    Bool result = true;
    if (XML_Parse(mParser, bytes, length, 1) == XML_STATUS_ERROR)
    {
        ReportError(XML_ErrorString(XML_GetErrorCode(mParser)));
        mFailed = true;
        mErrorAfterRoot = mRootAccepted;
        result = false;
    }
    else if (mFailed)
    {
        mErrorAfterRoot = mRootAccepted;
        result = false;
    }
    mFileName.Clear();
    ClearAttributeStack();
    XML_ParserFree(mParser);
    mParser = nullptr;
    return result;
}

Bool XmlParser::OnStartElement(const String& name, Attributes* attributes)
{
    Bool accepted = false;
    if (mDepth == 0)
    {
        if (IsRootElement(name, attributes))
        {
            mRootAccepted = true;
            accepted = OnRootElement(name, attributes);
        }
    }
    else
    {
        accepted = OnElement(name, attributes);
    }
    if (!accepted)
    {
        ReportError(String("parsing tag <") + name + ">");
        return false;
    }
    if (mTraceUnusedAttributes)
    {
        TraceUnusedAttributes(*attributes);
    }
    return true;
}

UInt32 XmlParser::GetCurrentLineNumber() const
{
    return mParser == nullptr ? 0 : static_cast<UInt32>(XML_GetCurrentLineNumber(mParser));
}

UInt32 XmlParser::GetCurrentColumnNumber() const
{
    return mParser == nullptr ? 0 : static_cast<UInt32>(XML_GetCurrentColumnNumber(mParser));
}

Bool XmlParser::ReportError(const String& message)
{
    const UInt32 line = GetCurrentLineNumber();
    if (line == 0)
    {
        return false;
    }
    mErrorMessage.Append(mErrorMessage.GetLength() == 0 ? String("XML parse error ") : String(", "));
    mErrorMessage.Append(String("line ") + UInt32ToString(line) + ": " + message);
    return true;
}

void XmlParser::TraceUnusedAttributes(const Attributes& attributes)
{
    Array<String> names;
    attributes.GetUnusedAttributeNames(names);
    for (const String& name : names)
    {
        VESK_PRINT_ERROR("%s: Line %d, unknown attribute \"%s\"", mLogPrefix.Begin(),
                         static_cast<SInt32>(GetCurrentLineNumber()), name.Begin());
    }
}

std::unique_ptr<Attributes> XmlParser::TakeAttributes(Attributes* attributes)
{
    if (attributes == nullptr || attributes != mStarting || mStartingTaken)
    {
        return nullptr;
    }
    mStartingTaken = true;
    return std::unique_ptr<Attributes>(attributes);
}

void XmlParser::Refuse()
{
    mSkipCount = 1;
    mFailed = true;
    XML_StopParser(mParser, XML_FALSE);
}

void XmlParser::StartElement(const char* name, const char** attributes)
{
    if (mSkipCount > 0)
    {
        ++mSkipCount;
        return;
    }
    if (mDepth + 1 >= kMaxDepth)
    {
        ReportError(String("elements nest deeper than ") + UInt32ToString(kMaxDepth) + " levels at tag <" + name + ">");
        Refuse();
        return;
    }
    ++mDepth;
    mElementName = name;
    Attributes* set = new Attributes();
    for (const char** pair = attributes; pair[0] != nullptr; pair += 2)
    {
        if (!IsNamespaceDeclaration(pair[0]))
        {
            set->AddAttribute(pair[0], pair[1]);
        }
    }
    mStarting = set;
    mStartingTaken = false;
    const Bool accepted = OnStartElement(mElementName, set);
    mStarting = nullptr;
    if (accepted)
    {
        mAttributeStack.Add(OpenElement{set, !mStartingTaken});
        return;
    }
    if (!mStartingTaken)
    {
        delete set;
    }
    --mDepth;
    Refuse();
}

void XmlParser::EndElement(const char* name)
{
    if (mSkipCount > 0)
    {
        --mSkipCount;
        return;
    }
    const SInt32 last = mAttributeStack.GetCount() - 1;
    const OpenElement open = last < 0 ? OpenElement{nullptr, false} : mAttributeStack[last];
    mEndName = name;
    OnEndElement(mEndName, open.attributes);
    if (last >= 0)
    {
        mAttributeStack.RemoveItems(last, 1);
        if (open.owned)
        {
            delete open.attributes;
        }
    }
    --mDepth;
}

void XmlParser::HandleStartElement(void* userData, const char* name, const char** attributes)
{
    static_cast<XmlParser*>(userData)->StartElement(name, attributes);
}

void XmlParser::HandleEndElement(void* userData, const char* name)
{
    static_cast<XmlParser*>(userData)->EndElement(name);
}

void XmlParser::HandleCharacterData(void* userData, const char* text, int length)
{
    XmlParser* parser = static_cast<XmlParser*>(userData);
    if (parser->mSkipCount == 0 && !parser->OnCharacterData(parser->mElementName, String(text, length)))
    {
        parser->ReportError("parsing character data");
    }
}

void XmlParser::HandleStartCdata(void* userData)
{
    XmlParser* parser = static_cast<XmlParser*>(userData);
    if (parser->mSkipCount == 0 && !parser->OnStartCdata())
    {
        parser->ReportError("start cdata");
    }
}

void XmlParser::HandleEndCdata(void* userData)
{
    XmlParser* parser = static_cast<XmlParser*>(userData);
    if (parser->mSkipCount == 0 && !parser->OnEndCdata())
    {
        parser->ReportError("end cdata");
    }
}
} // namespace Vesk::Util
