#include "engine/logic/base_processor.h"

#include "engine/core/i_logic_factory.h"

namespace Vesk::Logic
{
BaseProcessor::BaseProcessor(IFactory* logicFactory)
{
    if (logicFactory != nullptr)
    {
        SetProcessor(logicFactory->CreateProcessor());
    }
}

BaseProcessor::~BaseProcessor()
{
    Detach();
}

void BaseProcessor::Detach()
{
    if (mProcessor)
    {
        mProcessor->SetAppProcessor(SharedPointer<IAppProcessor>());
        mProcessor.Reset();
    }
}

void BaseProcessor::SetProcessor(const SharedPointer<IProcessor>& processor)
{
    if (processor.Get() == mProcessor.Get())
    {
        return;
    }
    Detach();
    mProcessor = processor;
    if (mProcessor)
    {
        mProcessor->SetAppProcessor(SharedPointer<IAppProcessor>(this, NoDeleter()));
    }
}
} // namespace Vesk::Logic
