#include "rooms/protocol/enet_blocks.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include <enet/enet.h>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QUARN_POISON(at, bytes) ASAN_POISON_MEMORY_REGION(at, bytes)
#define QUARN_UNPOISON(at, bytes) ASAN_UNPOISON_MEMORY_REGION(at, bytes)
#else
#define QUARN_POISON(at, bytes) ((void)(at), (void)(bytes))
#define QUARN_UNPOISON(at, bytes) ((void)(at), (void)(bytes))
#endif

namespace quarn::EnetBlocks {
namespace {

// Blocks of 64, 128, … 2048 bytes: ENet's commands and acknowledgements, its packets, and the
// bytes of a room's messages. Larger allocations go to malloc.
constexpr std::size_t Sizes = 6;
constexpr int SmallestShift = 6;
constexpr std::size_t LargestBlock = std::size_t{1} << (SmallestShift + Sizes - 1);
// Address space for each size, reserved up front and taken as it is used: 16 MiB holds the
// commands and packets of a rejoin's replay of the largest cache several times over.
constexpr int SpanShift = 24;
constexpr std::size_t SpanBytes = std::size_t{1} << SpanShift;
constexpr std::size_t CarvedBytes = 16 << 10;  // taken from a span at a time
// A thread keeps this many free blocks of a size; at twice as many it hands this many on. Handing
// on walks the blocks, a miss of the cache each, so the lists are long enough that a server's
// thread seldom does.
constexpr std::size_t KeptPerSize = 4096;

struct FreeBlock {
  FreeBlock* Next;
};

struct List {
  FreeBlock* Head = nullptr;
  std::size_t Count = 0;

  void Push(FreeBlock* block) {
    block->Next = Head;
    Head = block;
    ++Count;
  }
  FreeBlock* Pop() {
    FreeBlock* block = Head;
    Head = block->Next;
    --Count;
    return block;
  }
  /// Moves up to `count` blocks from the front of this list to `to`.
  void MoveTo(List& to, std::size_t count) {
    for (; count > 0 && Head; --count) to.Push(Pop());
  }
};

std::atomic<std::uintptr_t> base{0};  // Sizes × SpanBytes, reserved by the first Install
std::atomic<std::size_t> carved[Sizes];
std::mutex sharedLock;
List shared[Sizes];  // under sharedLock

thread_local bool pooling = false;
thread_local List own[Sizes];

constexpr std::size_t BlockBytes(std::size_t size) {
  return std::size_t{1} << (SmallestShift + size);
}
constexpr std::size_t SizeFor(std::size_t bytes) {
  return bytes <= BlockBytes(0) ? 0 : std::bit_width(bytes - 1) - SmallestShift;
}
static_assert(SizeFor(64) == 0 && SizeFor(65) == 1 && SizeFor(LargestBlock) == Sizes - 1);

/// Marks a free block unusable to the sanitizer, all but the link that the lists keep in it.
void Retire(FreeBlock* block, std::size_t size) {
  QUARN_UNPOISON(block, sizeof(FreeBlock));
  QUARN_POISON(reinterpret_cast<std::uint8_t*>(block) + sizeof(FreeBlock),
               BlockBytes(size) - sizeof(FreeBlock));
}

/// Hands a thread's free blocks to the shared lists when the thread ends.
struct Leaver {
  ~Leaver() {
    pooling = false;
    const std::lock_guard lock(sharedLock);
    for (std::size_t size = 0; size < Sizes; ++size)
      own[size].MoveTo(shared[size], own[size].Count);
  }
};

/// Fills the thread's empty list of a size: from the shared list, or else from the span.
void Refill(std::size_t size) {
  List& list = own[size];
  {
    const std::lock_guard lock(sharedLock);
    shared[size].MoveTo(list, KeptPerSize);
  }
  if (list.Head) return;
  const std::size_t from = carved[size].fetch_add(CarvedBytes, std::memory_order_relaxed);
  if (from + CarvedBytes > SpanBytes) return;  // used up: malloc serves the rest
  const std::uintptr_t at = base.load(std::memory_order_relaxed) + size * SpanBytes + from;
  const std::size_t bytes = BlockBytes(size);
  for (std::size_t offset = CarvedBytes; offset >= bytes; offset -= bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the span's own addresses
    auto* block = reinterpret_cast<FreeBlock*>(at + offset - bytes);
    Retire(block, size);
    list.Push(block);
  }
}

void* ENET_CALLBACK EnetMalloc(std::size_t bytes) {
  return Allocate(bytes);
}
void ENET_CALLBACK EnetFree(void* block) {
  Free(block);
}

}  // namespace

bool Install() {
  static const bool installed = [] {
    void* span = mmap(nullptr, Sizes * SpanBytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (span == MAP_FAILED) return false;
    base.store(reinterpret_cast<std::uintptr_t>(span), std::memory_order_relaxed);
    ENetCallbacks callbacks{};
    callbacks.malloc = &EnetMalloc;
    callbacks.free = &EnetFree;
    return enet_initialize_with_callbacks(ENET_VERSION, &callbacks) == 0;
  }();
  return installed;
}

Scope::Scope() : _was(pooling) {
  thread_local Leaver leaver;
  (void)leaver;
  pooling = true;
}

Scope::~Scope() {
  pooling = _was;
}

void* Allocate(std::size_t bytes) {
  if (!pooling || bytes > LargestBlock || base.load(std::memory_order_relaxed) == 0)
    return std::malloc(bytes);
  const std::size_t size = SizeFor(bytes);
  List& list = own[size];
  if (!list.Head) Refill(size);
  if (!list.Head) return std::malloc(bytes);
  FreeBlock* block = list.Pop();
  QUARN_UNPOISON(block, bytes);
  return block;
}

void Free(void* block) {
  if (!IsPooled(block)) return std::free(block);
  const std::uintptr_t offset =
      reinterpret_cast<std::uintptr_t>(block) - base.load(std::memory_order_relaxed);
  const std::size_t size = offset >> SpanShift;
  auto* freed = static_cast<FreeBlock*>(block);
  Retire(freed, size);
  if (pooling) {
    List& list = own[size];
    list.Push(freed);
    if (list.Count >= 2 * KeptPerSize) {
      const std::lock_guard lock(sharedLock);
      list.MoveTo(shared[size], KeptPerSize);
    }
    return;
  }
  const std::lock_guard lock(sharedLock);
  shared[size].Push(freed);
}

bool IsPooled(const void* block) {
  const std::uintptr_t from = base.load(std::memory_order_relaxed);
  return from != 0 && reinterpret_cast<std::uintptr_t>(block) - from < Sizes * SpanBytes;
}

}  // namespace quarn::EnetBlocks
