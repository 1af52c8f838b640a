#pragma once
/// Where a page packer (`ShelfPacker`, `RectPacker`) put a block.

namespace engine {

struct PagePlace {
    /// Index of the page; equal to the former page count when it opened a new one.
    int page = 0;
    /// The block's top-left corner in the page, in pixels.
    int x = 0;
    int y = 0;
};

}  // namespace engine
