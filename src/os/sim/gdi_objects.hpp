#pragma once
// The simulation's table of live GDI objects: bitmaps, regions and device contexts, under one
// lock. Handles are fresh numbers that are never reused, so a deleted handle stays invalid
// instead of silently naming a later object. Objects are immutable values; a call that changes
// a region replaces its value.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "os/sim/region_shape.hpp"
#include "os/win32/types.hpp"
#include "util/for_overwrite.hpp"

namespace quorbin::os::sim::gdi {

// A device-dependent bitmap in the simulated screen's format: 32 bits per pixel.
struct Bitmap {
  LONG width = 0;
  LONG height = 0;
  util::ForOverwrite<std::uint32_t> pixels;  // top-down rows, each pixel 0xAARRGGBB as BGRA bytes hold it
};

inline constexpr WORD kScreenBitsPerPixel = 32;

enum class Kind { Bitmap, Region, DeviceContext };

HGDIOBJ add_bitmap(Bitmap bitmap);
HGDIOBJ add_region(RegionShape region);
// A device context of the screen (the only kind the simulation hands out).
HGDIOBJ add_device_context();

std::optional<Kind> kind_of(HGDIOBJ handle);
std::shared_ptr<const Bitmap> find_bitmap(HGDIOBJ handle);
std::shared_ptr<const RegionShape> find_region(HGDIOBJ handle);
// False when `handle` is not a live region.
bool replace_region(HGDIOBJ handle, RegionShape region);
// Removes the object if it is live and of `kind`.
bool remove(HGDIOBJ handle, Kind kind);

}  // namespace quorbin::os::sim::gdi
