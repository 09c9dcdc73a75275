#include <gtest/gtest.h>

#include <array>

#include "os/win32.hpp"
#include "conformance/wine.hpp"

namespace quorbin::os {
namespace {

// left, top, right, bottom
using Box = std::array<LONG, 4>;

Box box_of(HRGN region, int* type = nullptr) {
  RECT box{-1, -1, -1, -1};
  int t = GetRgnBox(region, &box);
  if (type) *type = t;
  return {box.left, box.top, box.right, box.bottom};
}

TEST(Region, RoundedToastRegionHoldsItsEdgesButNotItsCorners) {
  // A 300 x 80 toast at (10, 20), widened by a pixel on every side, with 26-pixel corners. Its
  // right and bottom edges end a pixel short, as the outline is not part of the region.
  HRGN toast = CreateRoundRectRgn(9, 19, 311, 101, 26, 26);
  ASSERT_NE(toast, nullptr);
  int type = ERROR;
  EXPECT_EQ(box_of(toast, &type), (Box{9, 19, 310, 100}));
  EXPECT_EQ(type, COMPLEXREGION);
  struct Probe {
    int x, y;
    bool inside;
  } probes[] = {
      {9, 19, false},   {309, 19, false}, {9, 99, false}, {309, 99, false},  // corners are cut off
      {160, 19, true},  {160, 99, true},  {9, 60, true},  {309, 60, true},   // edge midpoints
      {160, 60, true},  {22, 32, true},                                      // inside the corner arc
      {310, 60, false}, {160, 100, false}, {8, 60, false}, {160, 18, false}, // outside the edges
  };
  for (const auto& p : probes) EXPECT_EQ(PtInRegion(toast, p.x, p.y) != FALSE, p.inside) << p.x << "," << p.y;
  EXPECT_TRUE(DeleteObject(toast));
}

TEST(Region, RoundRectanglesWithSquareCornersAndCornersInAnyOrder) {
  struct Case {
    int x1, y1, x2, y2, w, h;
    Box box;
  } cases[] = {
      {0, 0, 10, 10, 0, 0, {0, 0, 9, 9}},     // too small to round: square, still a pixel short
      {10, 10, 0, 0, 4, 4, {0, 0, 9, 9}},     // corners swapped
      {0, 0, 10, 10, 50, 50, {0, 0, 9, 9}},   // the ellipse is clamped to the rectangle
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " / " << c.w);
    HRGN region = CreateRoundRectRgn(c.x1, c.y1, c.x2, c.y2, c.w, c.h);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(box_of(region), c.box);
    EXPECT_TRUE(DeleteObject(region));
  }
}

TEST(Region, OverlappingToastsCombineIntoTheirUnion) {
  HRGN combined = CreateRoundRectRgn(0, 0, 100, 50, 10, 10);
  HRGN second = CreateRoundRectRgn(60, 30, 200, 90, 10, 10);
  ASSERT_NE(combined, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(CombineRgn(combined, combined, second, RGN_OR), COMPLEXREGION);
  EXPECT_TRUE(DeleteObject(second));
  EXPECT_EQ(box_of(combined), (Box{0, 0, 199, 89}));
  EXPECT_TRUE(PtInRegion(combined, 80, 40));    // in both
  EXPECT_TRUE(PtInRegion(combined, 20, 20));    // in the first only
  EXPECT_TRUE(PtInRegion(combined, 150, 70));   // in the second only
  EXPECT_FALSE(PtInRegion(combined, 150, 10));  // in the box, in neither
  EXPECT_FALSE(PtInRegion(combined, 20, 80));
  EXPECT_TRUE(DeleteObject(combined));
}

TEST(Region, CombineModesGiveTheirShapeAndType) {
  struct Case {
    int mode;
    RECT b;
    int type;
    Box box;
  } cases[] = {
      {RGN_AND, {5, 0, 15, 10}, SIMPLEREGION, {5, 0, 10, 10}},
      {RGN_OR, {5, 0, 15, 10}, SIMPLEREGION, {0, 0, 15, 10}},  // side by side: still one rectangle
      {RGN_OR, {5, 5, 15, 15}, COMPLEXREGION, {0, 0, 15, 15}},
      {RGN_XOR, {5, 0, 15, 10}, COMPLEXREGION, {0, 0, 15, 10}},
      {RGN_DIFF, {5, 0, 15, 10}, SIMPLEREGION, {0, 0, 5, 10}},
      {RGN_DIFF, {-5, -5, 20, 20}, NULLREGION, {0, 0, 0, 0}},
      {RGN_COPY, {5, 0, 15, 10}, SIMPLEREGION, {0, 0, 10, 10}},
      {RGN_AND, {20, 20, 30, 30}, NULLREGION, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " with " << c.b.left << "," << c.b.top);
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    HRGN b = CreateRectRgn(c.b.left, c.b.top, c.b.right, c.b.bottom);
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.type);
    int type = ERROR;
    EXPECT_EQ(box_of(out, &type), c.box);
    EXPECT_EQ(type, c.type);
    for (HRGN r : {a, b, out}) EXPECT_TRUE(DeleteObject(r));
  }
}

TEST(Region, XorLeavesTheOverlapOut) {
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  HRGN b = CreateRectRgn(5, 0, 15, 10);
  ASSERT_EQ(CombineRgn(a, a, b, RGN_XOR), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(a, 2, 5));
  EXPECT_FALSE(PtInRegion(a, 7, 5));
  EXPECT_TRUE(PtInRegion(a, 12, 5));
  for (HRGN r : {a, b}) EXPECT_TRUE(DeleteObject(r));
}

TEST(Region, CornersInAnyOrderAndEmptyRectangles) {
  HRGN swapped = CreateRectRgn(10, 20, 0, 5);
  int type = ERROR;
  EXPECT_EQ(box_of(swapped, &type), (Box{0, 5, 10, 20}));
  EXPECT_EQ(type, SIMPLEREGION);
  HRGN empty = CreateRectRgn(4, 4, 4, 9);
  EXPECT_EQ(box_of(empty, &type), (Box{0, 0, 0, 0}));
  EXPECT_EQ(type, NULLREGION);
  EXPECT_FALSE(PtInRegion(empty, 4, 4));
  for (HRGN r : {swapped, empty}) EXPECT_TRUE(DeleteObject(r));
}

TEST(Region, DeadRegionHandlesFail) {
  HRGN live = CreateRectRgn(0, 0, 10, 10);
  HRGN dead = CreateRectRgn(0, 0, 5, 5);
  ASSERT_TRUE(DeleteObject(dead));
  RECT box{};
  EXPECT_EQ(GetRgnBox(dead, &box), ERROR);
  EXPECT_FALSE(PtInRegion(dead, 1, 1));
  EXPECT_EQ(CombineRgn(live, live, dead, RGN_OR), ERROR);
  EXPECT_EQ(CombineRgn(dead, live, live, RGN_OR), ERROR);
  EXPECT_FALSE(DeleteObject(dead));
  // A region has no object record, and a failed combine leaves the destination as it was.
  EXPECT_EQ(GetObjectW(live, 0, nullptr), 0);
  EXPECT_EQ(box_of(live), (Box{0, 0, 10, 10}));
  EXPECT_TRUE(DeleteObject(live));
}

}  // namespace
}  // namespace quorbin::os
