#pragma once
// Small blocks cut in turn from large slabs, so that blocks made one after another lie side by
// side, and a loop that reads them in the order they were made reads memory in order, without
// the gaps and headers a general heap puts between them. A released block waits in a list of
// its size for the next block of that size, which keeps the memory flat while blocks come and
// go; the slabs themselves are kept for the life of the program. Larger blocks are rare and go
// to the heap.
//
// A pool has no destructor, so that blocks released while the program exits still find it:
// define each as a constinit variable. Not for use from more than one thread.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BLOCK_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLOCK_POOL_ASAN 1
#endif
#endif
#ifdef BLOCK_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

class BlockPool {
public:
    // Every block is aligned to this.
    static constexpr std::size_t alignment = 8;

    constexpr BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // Inline, as blocks are made and released at every addition and removal of a task.
    void* allocate(std::size_t bytes) {
        const std::size_t size = roundedSize(bytes);
        if (size > largest)
            return ::operator new(size);
        FreeBlock*& head = free_[size / grain - 1];
        if (head) {
            FreeBlock* block = head;
            markInUse(block, size);
            head = block->next;
            return block;
        }
        if (static_cast<std::size_t>(end_ - next_) < size)
            addSlab();
        char* block = next_;
        next_ += size;
        markInUse(block, size);
        return block;
    }

    // `bytes` as given to allocate().
    void release(void* block, std::size_t bytes) noexcept {
        const std::size_t size = roundedSize(bytes);
        if (size > largest) {
            ::operator delete(block);
            return;
        }
        FreeBlock*& head = free_[size / grain - 1];
        head = new (block) FreeBlock{head};
        markUnused(block, size);
    }

private:
    // A multiple of the alignment and of the sanitizer's granule of 8 bytes, so that marking
    // one block never touches its neighbour.
    static constexpr std::size_t grain = 8;
    static constexpr std::size_t largest = 256;
    static constexpr std::size_t slabSize = 64 * 1024;

    struct FreeBlock {
        FreeBlock* next;
    };
    // Each slab begins with a link to the one before, so that every slab stays reachable and a
    // leak checker counts none of them as lost.
    struct Slab {
        Slab* previous;
    };
    static_assert(grain % alignment == 0 && sizeof(Slab) % grain == 0 &&
                  sizeof(FreeBlock) <= grain && alignof(FreeBlock) <= alignment);

    static constexpr std::size_t roundedSize(std::size_t bytes) noexcept {
        return (bytes + grain - 1) / grain * grain;
    }
    void addSlab();
    // Under AddressSanitizer a block that is not in use reads as freed, so that a block used
    // after its release is reported although its memory stays in the pool.
    static void markUnused([[maybe_unused]] void* at, [[maybe_unused]] std::size_t bytes) noexcept {
#ifdef BLOCK_POOL_ASAN
        ASAN_POISON_MEMORY_REGION(at, bytes);
#endif
    }
    static void markInUse([[maybe_unused]] void* at, [[maybe_unused]] std::size_t bytes) noexcept {
#ifdef BLOCK_POOL_ASAN
        ASAN_UNPOISON_MEMORY_REGION(at, bytes);
#endif
    }

    FreeBlock* free_[largest / grain] = {};
    Slab* slabs_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
};
