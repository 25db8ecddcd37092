/*
 * Starts a new slab for allocate(), linked to the previous one, whose leftover tail is abandoned.
 */
#include "block_pool.h"

void BlockPool::addSlab() {
    char* memory = static_cast<char*>(::operator new(slabSize));
    slabs_ = new (memory) Slab{slabs_};
    next_ = memory + sizeof(Slab);
    end_ = memory + slabSize;
    markUnused(next_, slabSize - sizeof(Slab));
}
