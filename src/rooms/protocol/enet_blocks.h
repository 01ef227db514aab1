#pragma once

#include <cstddef>

namespace quarn {

/// ENet's own allocations (packets, their bytes, commands and acknowledgements) served from free
/// lists of a few block sizes, for the threads that ask: a relay makes and frees about a dozen of
/// them for every event, and malloc's general bookkeeping was a third of its work.
///
/// ENet takes one allocator for the whole process, so this one is installed for the whole process
/// and hands every thread that has not asked straight on to malloc and free. Blocks come from one
/// reservation of address space, split by size, so that a free can tell a block of its own from
/// one that malloc made (even before the allocator was installed). A thread keeps a few hundred
/// free blocks of each size and hands the rest, and all it holds when it ends, to a shared list.
/// Memory once taken for blocks stays with them: a process holds the most it ever had in flight.
namespace EnetBlocks {

/// Gives ENet this allocator; safe to call again, from any thread. False when the address space
/// could not be reserved: ENet then keeps malloc.
bool Install();

/// While one lives, the calling thread's ENet allocations come from the pool.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  bool _was = false;
};

/// What ENet calls, exposed for tests: `bytes` may be 0; `Free` takes null and malloc's blocks.
void* Allocate(std::size_t bytes);
void Free(void* block);

/// True for a block of the pool, false for malloc's.
bool IsPooled(const void* block);

}  // namespace EnetBlocks
}  // namespace quarn
