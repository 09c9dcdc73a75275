// Regions. A call on a handle that is not a live region fails (ERROR or FALSE) with
// ERROR_INVALID_HANDLE; the destination of CombineRgn keeps its handle and takes the new shape.
#include <algorithm>

#include <fmt/format.h>

#include "os/sim/failure.hpp"
#include "os/sim/gdi_objects.hpp"
#include "os/sim/journal.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/gdi.hpp"

namespace quorbin::os {
namespace {

int region_type(const sim::RegionShape& shape) {
  if (shape.empty()) return NULLREGION;
  return shape.is_rectangle() ? SIMPLEREGION : COMPLEXREGION;
}


}  // namespace

HRGN CreateRectRgn(int x1, int y1, int x2, int y2) {
  if (sim::enter("CreateRectRgn", fmt::format("{}, {}, {}, {}", x1, y1, x2, y2))) return nullptr;
  return static_cast<HRGN>(sim::gdi::add_region(sim::RegionShape::rectangle(x1, y1, x2, y2)));
}

HRGN CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h) {
  if (sim::enter("CreateRoundRectRgn", fmt::format("{}, {}, {}, {}, {}, {}", x1, y1, x2, y2, w, h))) return nullptr;
  // Windows leaves the outline out of a shape's region; for a rounded rectangle that takes the
  // right and bottom edges, which end a pixel before those of CreateRectRgn with the same corners.
  auto [left, right] = std::minmax(x1, x2);
  auto [top, bottom] = std::minmax(y1, y2);
  return static_cast<HRGN>(sim::gdi::add_region(
      sim::RegionShape::rounded_rectangle(left, top, std::max(left, right - 1), std::max(top, bottom - 1), w, h)));
}

int CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
  if (sim::enter("CombineRgn", fmt::format("{}, {}, {}, {}", sim::arg(hrgnDst), sim::arg(hrgnSrc1),
                                           sim::arg(hrgnSrc2), iMode)))
    return ERROR;
  if (iMode < RGN_AND || iMode > RGN_COPY) return sim::failed(ERROR_INVALID_PARAMETER, ERROR);
  auto first = sim::gdi::find_region(hrgnSrc1);
  auto second = iMode == RGN_COPY ? first : sim::gdi::find_region(hrgnSrc2);
  if (!first || !second || !sim::gdi::find_region(hrgnDst)) return sim::failed(ERROR_INVALID_HANDLE, ERROR);
  using Op = sim::RegionShape::Op;
  constexpr Op ops[] = {Op::And, Op::Or, Op::Xor, Op::Diff};
  sim::RegionShape result =
      iMode == RGN_COPY ? *first : sim::RegionShape::combine(*first, *second, ops[iMode - RGN_AND]);
  const int type = region_type(result);
  if (!sim::gdi::replace_region(hrgnDst, std::move(result))) return sim::failed(ERROR_INVALID_HANDLE, ERROR);
  return type;
}

int GetRgnBox(HRGN hrgn, RECT* lprc) {
  if (sim::enter("GetRgnBox", sim::arg(hrgn))) return ERROR;
  auto shape = sim::gdi::find_region(hrgn);
  if (!shape) return sim::failed(ERROR_INVALID_HANDLE, ERROR);
  if (lprc == nullptr) return sim::failed(ERROR_INVALID_PARAMETER, ERROR);
  *lprc = shape->box();
  return region_type(*shape);
}

BOOL PtInRegion(HRGN hrgn, int x, int y) {
  if (sim::enter("PtInRegion", fmt::format("{}, {}, {}", sim::arg(hrgn), x, y))) return FALSE;
  auto shape = sim::gdi::find_region(hrgn);
  if (!shape) return sim::failed(ERROR_INVALID_HANDLE, ERROR);
  return shape->contains(x, y) ? TRUE : FALSE;
}

}  // namespace quorbin::os
