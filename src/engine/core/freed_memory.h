#pragma once
/// The memory that the allocator keeps after large blocks were freed in the middle of its heap
/// (a texture's pixels dropped after upload, a render target's buffers): it keeps such pages
/// resident for later allocations unless told to give them back.
#include <cstddef>

namespace engine {

/// Hands the allocator's free pages back to the system when it holds at least `atLeastBytes`
/// free; true when it did. What is allocated is untouched. Costs a walk of the allocator's free
/// lists, so it is for the moments just after much was freed, not for every frame.
bool ReturnFreedMemory(size_t atLeastBytes);

}  // namespace engine
