// What the tests of the recording Direct3D layer and of the Direct3D back ends share: an interface pointer released
// at the end of its scope, and an HLSL source compiled with the layer's compiler.
#pragma once

#include "platform/d3d/d3d_compiler.h"

#include <cstring>
#include <vector>

namespace D3dLayer::Testing
{
// Releases the interface it holds at the end of its scope; moving hands it on.
template <typename T> struct Owned
{
    T* p = nullptr;
    Owned() = default;
    Owned(Owned&& other) noexcept : p(other.p) { other.p = nullptr; }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned()
    {
        if (p != nullptr)
        {
            p->Release();
        }
    }
    T* operator->() const { return p; }
    T** operator&() { return &p; }
};

// The code of an HLSL source compiled for the entry "main" and the target; empty when it does not compile.
inline std::vector<unsigned char> CompileMain(const char* source, const char* target)
{
    Owned<ID3DBlob> code;
    Owned<ID3DBlob> errors;
    const HRESULT result =
        D3DCompile(source, std::strlen(source), nullptr, nullptr, nullptr, "main", target, 0, 0, &code.p, &errors.p);
    std::vector<unsigned char> bytes;
    if (SUCCEEDED(result) && code.p != nullptr)
    {
        const auto* data = static_cast<const unsigned char*>(code->GetBufferPointer());
        bytes.assign(data, data + code->GetBufferSize());
    }
    return bytes;
}
} // namespace D3dLayer::Testing
