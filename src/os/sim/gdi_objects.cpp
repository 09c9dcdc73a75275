#include "os/sim/gdi_objects.hpp"

#include <map>
#include <mutex>
#include <variant>

namespace quorbin::os::sim::gdi {
namespace {

struct DeviceContext {};

using Object = std::variant<std::shared_ptr<const Bitmap>, std::shared_ptr<const RegionShape>, DeviceContext>;

struct Table {
  std::mutex mutex;
  std::map<std::uintptr_t, Object> objects;
  std::uintptr_t next = 1;
};

Table& table() {
  static auto* t = new Table;
  return *t;
}

// GDI handles are small multiples of four; a base keeps them apart from the memory-block and
// window handles of the rest of the simulation.
constexpr std::uintptr_t kHandleBase = 0x30000000;

HGDIOBJ add(Object object) {
  std::lock_guard lock(table().mutex);
  std::uintptr_t value = kHandleBase + 4 * table().next++;
  table().objects.emplace(value, std::move(object));
  return reinterpret_cast<HGDIOBJ>(value);
}

// The object of a live handle; the caller holds the table's lock.
Object* lookup(HGDIOBJ handle) {
  auto it = table().objects.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == table().objects.end() ? nullptr : &it->second;
}

template <class T>
T find_as(HGDIOBJ handle) {
  std::lock_guard lock(table().mutex);
  const Object* object = lookup(handle);
  const T* value = object ? std::get_if<T>(object) : nullptr;
  return value ? *value : T{};
}

Kind kind_of(const Object& object) {
  if (std::holds_alternative<std::shared_ptr<const Bitmap>>(object)) return Kind::Bitmap;
  if (std::holds_alternative<std::shared_ptr<const RegionShape>>(object)) return Kind::Region;
  return Kind::DeviceContext;
}

}  // namespace

HGDIOBJ add_bitmap(Bitmap bitmap) { return add(std::make_shared<const Bitmap>(std::move(bitmap))); }

HGDIOBJ add_region(RegionShape region) { return add(std::make_shared<const RegionShape>(std::move(region))); }

HGDIOBJ add_device_context() { return add(DeviceContext{}); }

std::optional<Kind> kind_of(HGDIOBJ handle) {
  std::lock_guard lock(table().mutex);
  const Object* object = lookup(handle);
  if (object == nullptr) return std::nullopt;
  return kind_of(*object);
}

std::shared_ptr<const Bitmap> find_bitmap(HGDIOBJ handle) { return find_as<std::shared_ptr<const Bitmap>>(handle); }

std::shared_ptr<const RegionShape> find_region(HGDIOBJ handle) {
  return find_as<std::shared_ptr<const RegionShape>>(handle);
}

bool replace_region(HGDIOBJ handle, RegionShape region) {
  std::lock_guard lock(table().mutex);
  Object* object = lookup(handle);
  if (object == nullptr || kind_of(*object) != Kind::Region) return false;
  *object = std::make_shared<const RegionShape>(std::move(region));
  return true;
}

bool remove(HGDIOBJ handle, Kind kind) {
  std::lock_guard lock(table().mutex);
  const Object* object = lookup(handle);
  if (object == nullptr || kind_of(*object) != kind) return false;
  table().objects.erase(reinterpret_cast<std::uintptr_t>(handle));
  return true;
}

}  // namespace quorbin::os::sim::gdi
