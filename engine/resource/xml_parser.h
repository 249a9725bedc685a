// Vesk::Util::XmlParser: the base of every XML reader of the engine. It runs one expat parse over a whole document
// in memory, turns the callbacks into virtual handler calls with the engine's string and attribute types, keeps the
// element depth and one attribute set per open element, decides whether the root element is the derived reader's
// kind and collects readable error text with line numbers.
//
// Documents come from outside, so the parse never expands parameter entities, never loads external entities or
// DTDs, and refuses elements nested deeper than MaxDepth levels.
#pragma once

#include "engine/base/array.h"
#include "engine/base/attributes.h"
#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

#include <memory>

struct XML_ParserStruct;

namespace Vesk::Util
{
class XmlParser
{
public:
    // The root is at depth 0; a start tag that would open an element at this depth fails the parse.
    static constexpr SInt32 kMaxDepth = 64;

    XmlParser();
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;
    virtual ~XmlParser();

    // One complete parse of the document; false when expat reports an error or a handler refused a start tag.
    virtual Bool Parse(const ConstData& data, const String& fileName);
    virtual Bool Parse(const ConstData& data);
    // True when the failed parse had accepted the root first: the document was of this reader's kind.
    virtual Bool HasErrorAfterRoot() const { return mErrorAfterRoot; }
    virtual const String& GetErrorMessage() const { return mErrorMessage; }
    virtual void SetTraceUnusedAttributes(Bool enable) { mTraceUnusedAttributes = enable; }
    virtual void SetLogPrefix(const String& prefix) { mLogPrefix = prefix; }
    // Dispatches to the root check and handler at depth 0, to OnElement below.
    virtual Bool OnStartElement(const String& name, Attributes* attributes);
    virtual Bool OnEndElement(const String& name, Attributes* attributes) { return true; }
    virtual Bool OnStartCdata() { return true; }
    virtual Bool OnEndCdata() { return true; }
    virtual Bool IsRootElement(const String& name, Attributes* attributes) = 0;
    virtual Bool OnRootElement(const String& name, Attributes* attributes) = 0;
    virtual Bool OnElement(const String& name, Attributes* attributes) = 0;
    // elementName is the most recent start tag, which after a child's end tag is the child's.
    virtual Bool OnCharacterData(const String& elementName, const String& text) { return true; }
    virtual SInt32 GetDepth() const { return mDepth; }
    // Counted from 1; 0 outside a parse.
    virtual UInt32 GetCurrentLineNumber() const;
    // Counted from 0; 0 outside a parse.
    virtual UInt32 GetCurrentColumnNumber() const;
    // Appends "line <n>: <message>" to the error text; false, with nothing changed, outside a parse.
    virtual Bool ReportError(const String& message);
    virtual String GetFileName() const { return mFileName; }
    // Prints one error line per attribute of the set that was never read.
    virtual void TraceUnusedAttributes(const Attributes& attributes);

protected:
    // Hands the attribute set of the start tag now being handled (the one given to OnRootElement or OnElement) to
    // the caller, in place of a copy. The parser still reads it until the element ends, so it must live as long as
    // the parse. Null for any other set.
    std::unique_ptr<Attributes> TakeAttributes(Attributes* attributes);
    // For readers that ignore text: the parse then hands no character data to OnCharacterData.
    void IgnoreCharacterData() { mCharacterDataIgnored = true; }

private:
    struct OpenElement
    {
        Attributes* attributes;
        Bool owned;
    };

    static void HandleStartElement(void* userData, const char* name, const char** attributes);
    static void HandleEndElement(void* userData, const char* name);
    static void HandleCharacterData(void* userData, const char* text, int length);
    static void HandleStartCdata(void* userData);
    static void HandleEndCdata(void* userData);

    void StartElement(const char* name, const char** attributes);
    void EndElement(const char* name);
    void Refuse();
    void ClearAttributeStack();

    SInt32 mSkipCount = 0;
    SInt32 mDepth = -1;
    Bool mRootAccepted = false;
    Bool mFailed = false;
    Bool mErrorAfterRoot = false;
    String mErrorMessage;
    String mFileName;
    Bool mTraceUnusedAttributes = false;
    String mLogPrefix;
    String mElementName;
    Array<OpenElement> mAttributeStack;
    Attributes* mStarting = nullptr; // the set of the start tag being handled
    Bool mStartingTaken = false;
    Bool mCharacterDataIgnored = false;
    String mEndName;
    XML_ParserStruct* mParser = nullptr;
};
} // namespace Vesk::Util
