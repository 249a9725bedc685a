// Blowfish, the 64-bit block cipher, in the library's one mode: mode 0 is cipher-block chaining (CBC). Each
// plain block is XORed with the chaining block (the previous cipher block; for the first block the chaining block
// given to the constructor, zero unless told otherwise) before it is enciphered. The chain carries on from one call
// to the next, so that a text may be handled in pieces; ResetChain starts it again. Blocks are read as two
// big-endian 32-bit halves, as the cipher's published test vectors count them.
//
// The block cipher itself is nettle's. The key may be 1 to 56 bytes (Blowfish's key schedule repeats a shorter key).
// A key outside that range, a mode other than 0 or a length that is not a whole number of blocks makes the calls
// fail (return false) and leaves the output untouched.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class CBlowFish
{
public:
    static constexpr std::size_t kBlockSize = 8;
    static constexpr std::size_t kMaxKeyLength = 56;
    using Block = std::array<std::uint8_t, kBlockSize>;
    enum Mode
    {
        CBC = 0,
    };

    CBlowFish(const std::uint8_t* key, std::size_t keyLength, const Block& chain = Block{});
    ~CBlowFish();
    CBlowFish(const CBlowFish&) = delete;
    CBlowFish& operator=(const CBlowFish&) = delete;

    // The key could be taken (its length is within 1 to 56 bytes).
    bool IsValid() const { return mContext != nullptr; }
    // `length` bytes from `in` into `out` (which may be `in`); `length` a multiple of kBlockSize.
    bool Encrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t length, int mode = CBC);
    bool Decrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t length, int mode = CBC);
    // The chain starts again from the block given to the constructor.
    void ResetChain() { mChain = mInitialChain; }

private:
    bool CanRun(std::size_t length, int mode) const;

    struct Context;
    std::unique_ptr<Context> mContext;
    Block mInitialChain;
    Block mChain;
};
