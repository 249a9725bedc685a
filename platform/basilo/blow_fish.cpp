#include "platform/basilo/blow_fish.h"

#include <nettle/blowfish.h>

#include <algorithm>

struct CBlowFish::Context
{
    blowfish_ctx cipher;
};

CBlowFish::CBlowFish(const std::uint8_t* key, std::size_t keyLength, const Block& chain)
    : mInitialChain(chain), mChain(chain)
{
    if (key == nullptr || keyLength == 0 || keyLength > kMaxKeyLength)
    {
        return;
    }
    mContext = std::make_unique<Context>();
    // nettle answers 0 for a key with a weak schedule (repeated S-box entries); such a key still enciphers as the
    // cipher defines, and the files must read with whatever key the settings name, so the answer is not a failure.
    blowfish_set_key(&mContext->cipher, keyLength, key);
}

CBlowFish::~CBlowFish() = default;

bool CBlowFish::CanRun(std::size_t length, int mode) const
{
    return mContext != nullptr && mode == CBC && length % kBlockSize == 0;
}

bool CBlowFish::Encrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t length, int mode)
{
    if (!CanRun(length, mode))
    {
        return false;
    }
    for (std::size_t at = 0; at < length; at += kBlockSize)
    {
        Block block;
        for (std::size_t i = 0; i < kBlockSize; ++i)
        {
            block[i] = static_cast<std::uint8_t>(in[at + i] ^ mChain[i]);
        }
        blowfish_encrypt(&mContext->cipher, kBlockSize, mChain.data(), block.data());
        std::copy(mChain.begin(), mChain.end(), out + at);
    }
    return true;
}

bool CBlowFish::Decrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t length, int mode)
{
    if (!CanRun(length, mode))
    {
        return false;
    }
    for (std::size_t at = 0; at < length; at += kBlockSize)
    {
        // Kept before writing: `out` may be `in`.
        Block cipherBlock;
        std::copy(in + at, in + at + kBlockSize, cipherBlock.begin());
        Block plain;
        blowfish_decrypt(&mContext->cipher, kBlockSize, plain.data(), cipherBlock.data());
        for (std::size_t i = 0; i < kBlockSize; ++i)
        {
            out[at + i] = static_cast<std::uint8_t>(plain[i] ^ mChain[i]);
        }
        mChain = cipherBlock;
    }
    return true;
}
