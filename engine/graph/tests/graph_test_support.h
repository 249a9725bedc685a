// What the scene-graph base tests share beyond the environment (graph_environment.h): capturing printed lines,
// attribute lists and descriptions.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/tests/graph_environment.h"
#include "testing/captured_output.h"

#include "engine/base/enums.h"
#include "engine/graph/i_parameters.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_tracker_result.h"
#include "engine/resource/collection.h"
#include "engine/resource/i_video.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Vesk::Graph::Testing
{
using ::TestSupport::PrintedToStderr;
using ::TestSupport::PrintedToStdout;

// The message parts of printed failure lines (what follows "line <n>: "), in order.
inline std::vector<std::string> Messages(const std::string& printed)
{
    std::vector<std::string> messages;
    size_t start = 0;
    while (start < printed.size())
    {
        size_t end = printed.find('\n', start);
        end = end == std::string::npos ? printed.size() : end;
        const std::string line = printed.substr(start, end - start);
        const size_t marker = line.find(": ");
        messages.push_back(marker == std::string::npos ? line : line.substr(marker + 2));
        start = end + 1;
    }
    return messages;
}

// The result actions of node and resource targets, one table for both kinds: a missing referent is judged by the
// not-found action alone, one of the wrong kind by the wrong-interface action alone (IGNORE: silently empty; WARN:
// printed, empty; ABORT: printed, and Init fails).
enum class Referent
{
    SUITABLE,
    MISSING,
    WRONG_KIND,
};
struct ResultActionCase
{
    const char* what;
    Referent referent;
    IEnums::ResultAction notFound;
    IEnums::ResultAction wrongInterface;
    Bool initialised;
    Bool printed;
};
inline std::vector<ResultActionCase> ResultActionCases()
{
    using Action = IEnums::ResultAction;
    return {
        {"found", Referent::SUITABLE, Action::ABORT, Action::ABORT, true, false},
        {"missing, aborting", Referent::MISSING, Action::ABORT, Action::ABORT, false, true},
        {"missing, aborting whatever the wrong-interface action", Referent::MISSING, Action::ABORT, Action::IGNORE,
         false, true},
        {"missing, warned", Referent::MISSING, Action::WARN, Action::ABORT, true, true},
        {"missing, ignored", Referent::MISSING, Action::IGNORE, Action::ABORT, true, false},
        {"wrong kind, aborting", Referent::WRONG_KIND, Action::WARN, Action::ABORT, false, true},
        {"wrong kind, aborting whatever the not-found action", Referent::WRONG_KIND, Action::IGNORE, Action::ABORT,
         false, true},
        {"wrong kind, warned", Referent::WRONG_KIND, Action::ABORT, Action::WARN, true, true},
        {"wrong kind, ignored", Referent::WRONG_KIND, Action::ABORT, Action::IGNORE, true, false},
    };
}

// The texts of pass results with their arguments put in place of "{0}", "{1}" ...
inline std::vector<std::string> ResultTexts(const Array<ITrackerResult*>& results)
{
    std::vector<std::string> texts;
    for (const ITrackerResult* result : results)
    {
        std::string text = ToStd(result->GetMessage());
        const Array<String>& arguments = result->GetArguments();
        for (SInt32 i = 0; i < arguments.GetCount(); ++i)
        {
            const std::string placeholder = "{" + std::to_string(i) + "}";
            for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder))
            {
                text.replace(at, placeholder.size(), ToStd(arguments[i]));
            }
        }
        texts.push_back(text);
    }
    return texts;
}

// A collection whose graphs (the typed look-up) and objects of every kind (the untyped one) are maps the test
// fills.
// A video resource of one stream and no resource object; a stream of any format and size is made as the test's
// class makes one in the video's own (CreateVideoStream(stream, mode)).
class OneStreamVideo : public Resource::IVideo
{
public:
    using Resource::IVideo::CreateVideoStream;
    const Resource::IObject* GetObjectInterface() const override { return nullptr; }
    Resource::IObject* GetObjectInterface() override { return nullptr; }
    UInt32 GetNumberOfStreams() const override { return 1; }
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::PixelFormat, UInt32, UInt32, UInt32,
                                    IEnums::MipMapGenerationMode mode) override
    {
        return CreateVideoStream(stream, mode);
    }
};

class GraphCollection : public Resource::Collection
{
public:
    GraphCollection() : Collection(nullptr, Array<Resource::IPackageFactory*>()) {}
    Resource::IGraph* GetGraph(const String& resourceId) const override
    {
        const auto found = mGraphs.find(ToStd(resourceId));
        return found == mGraphs.end() ? nullptr : found->second;
    }
    Resource::IObject* GetObject(const String& resourceId) const override
    {
        const auto found = mObjects.find(ToStd(resourceId));
        return found == mObjects.end() ? nullptr : found->second;
    }
    std::map<std::string, Resource::IGraph*> mGraphs;
    std::map<std::string, Resource::IObject*> mObjects;
};

// A parameters node of the scene as far as state and group nodes need one: its one parameters object is whatever
// the test puts in mObject (never used as an object).
class FakeParameters : public Node, public IParameters
{
public:
    using Node::Node;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool SetSlot(SInt32) override { return true; }
    SInt32 GetSlot() const override { return 0; }
    IGenericNodeTarget<IParameters>* GetParametersNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<IParameters>* GetParametersNodeTarget() const override { return nullptr; }
    UInt32 GetNumberOfParametersSets() const override { return 1; }
    UInt32 GetNumberOfParametersObjects() const override { return 1; }
    Video::IObject* GetParametersObject(UInt32, UInt32 index) const override { return index == 0 ? mObject : nullptr; }

    Video::IObject* mObject = nullptr;
};

// What a node saw of the traversal state in one process step.
struct Seen
{
    Math::Matrix<Float> mWorld;
    SInt32 mDepthOrder = 0;
    Math::Vector<Float> mScale{1.0f, 1.0f, 1.0f, 0.0f};
    const void* mReference = nullptr;
};

// A node that every process pass visits and that records what it sees there; extra checks run in mOnOutput.
class Probe : public Node
{
public:
    using Node::Node;
    std::vector<Seen> mLogic;
    std::vector<Seen> mInput;
    std::vector<Seen> mOutput;
    std::function<void(IProcessOutputTracker*)> mOnOutput;
    std::function<void(IProcessLogicTracker*)> mOnLogic;
    std::function<void(IProcessInputTracker*)> mOnInput;

protected:
    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | 0x1; }
    UInt32 GetInputControllerMask() const override { return Node::GetInputControllerMask() | 0x1; }
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override
    {
        mLogic.push_back(Record(tracker));
        if (mOnLogic)
        {
            mOnLogic(tracker);
        }
        return true;
    }
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override
    {
        mInput.push_back(Record(tracker));
        if (mOnInput)
        {
            mOnInput(tracker);
        }
        return true;
    }
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override
    {
        mOutput.push_back(Record(tracker));
        if (mOnOutput)
        {
            mOnOutput(tracker);
        }
        return true;
    }

private:
    static Seen Record(IProcessTracker* tracker)
    {
        return Seen{tracker->GetWorldTransform(), tracker->GetDepthOrder(), tracker->GetScaleFactor(),
                    tracker->GetReference()};
    }
};

// A node that cannot be initialised: its class, its attributes after its id, and a result its Init reports.
struct InitFailureCase
{
    const char* what;
    const char* className;
    std::vector<const Char*> attributes;
    std::string message;
};

// The attribute pairs of a described node with the id first.
inline std::vector<const Char*> WithId(const Char* id, const std::vector<const Char*>& attributes)
{
    std::vector<const Char*> pairs = {"id", id};
    pairs.insert(pairs.end(), attributes.begin(), attributes.end());
    return pairs;
}

// The case's node described with the id and the case's attributes.
inline std::unique_ptr<DescribedElement> DescribeCase(const InitFailureCase& c, const Char* id)
{
    return Describe(c.className, WithId(id, c.attributes));
}

// A graph from a description attached under the root with probes added where the test says, detached and
// destroyed at the end.
class DescribedScene
{
public:
    explicit DescribedScene(GraphEnvironment& environment) : mEnvironment(environment) {}
    ~DescribedScene()
    {
        if (mGraph == nullptr)
        {
            return;
        }
        if (mGraph->GetNumberOfParents() != 0)
        {
            mEnvironment.mRoot->DeInitGraph(mGraph, false);
        }
        mEnvironment.mRoot->DestroyGraph(mGraph);
    }
    // Builds the graph; false when the factory builds none.
    Bool Build(std::unique_ptr<DescribedElement> description)
    {
        mDescription = std::make_unique<DescribedGraph>(std::move(description));
        mGraph = mEnvironment.mFactory->CreateGraph(mDescription.get(), nullptr);
        return mGraph != nullptr;
    }
    // A probe as the last child of the node with the id (the graph's root for an empty id).
    Probe* AddProbe(const char* parentId, const char* id) { return Add<Probe>(parentId, id); }
    // A node of the test's own class, made with the environment's factory, as the last child of the node with the id.
    template <class T> T* Add(const char* parentId, const char* id)
    {
        auto* node = new T(mEnvironment.mFactory);
        node->SetId(String(id));
        Find(parentId)->AddChild(node);
        return node;
    }
    // Initialises the graph under the root; the results of the init pass are kept.
    Bool Attach()
    {
        const Bool attached = mEnvironment.mRoot->InitGraph(mGraph, mEnvironment.mRoot->GetRootNode(), -1, false);
        mInitResults = ResultTexts(mEnvironment.mRoot->GetInitResults());
        return attached;
    }
    // Whether attaching fails (what it prints kept from the log) with message among the results of the init pass;
    // the results are shown where it is not.
    testing::AssertionResult AttachFailsWith(const std::string& message) { return AttachFails(message, false); }
    // The same with message the first of the results.
    testing::AssertionResult AttachFailsFirstWith(const std::string& message) { return AttachFails(message, true); }
    INode* Find(const char* id) { return *id == 0 ? mGraph : FindIn(mGraph, String(id)); }
    template <class I> I* Get(const char* id) { return dynamic_cast<I*>(Find(id)); }

    GraphEnvironment& mEnvironment;
    // Instances and templates keep pointers into the description, so it lives as long as the graph.
    std::unique_ptr<DescribedGraph> mDescription;
    INode* mGraph = nullptr;
    std::vector<std::string> mInitResults;

private:
    testing::AssertionResult AttachFails(const std::string& message, Bool first)
    {
        Bool attached = false;
        PrintedToStderr([&] { attached = Attach(); });
        if (attached)
        {
            return testing::AssertionFailure() << "the graph attached";
        }
        const auto end = first && !mInitResults.empty() ? mInitResults.begin() + 1 : mInitResults.end();
        if (std::find(mInitResults.begin(), end, message) == end)
        {
            return testing::AssertionFailure() << "no " << (first ? "first " : "") << "result \"" << message << "\" in "
                                               << testing::PrintToString(mInitResults);
        }
        return testing::AssertionSuccess();
    }

    static INode* FindIn(INode* node, const String& id)
    {
        if (node->GetId() == id)
        {
            return node;
        }
        for (INode* child : node->GetChildren())
        {
            if (INode* found = FindIn(child, id); found != nullptr)
            {
                return found;
            }
        }
        return nullptr;
    }
};
} // namespace Vesk::Graph::Testing
