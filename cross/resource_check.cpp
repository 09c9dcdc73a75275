// resource_check PROGRAM.exe ICON.png: reads the program's resources back with Windows' own calls
// and prints one line per check ("ok …" or "FAIL …"); exits 0 when every check passed.
//  - the icon group 32512: six images, 16, 24, 32, 48, 64 and 256 pixels, the 256-pixel one
//    byte for byte ICON.png;
//  - the manifest (resource 1 of type 24): a dependency on the common controls 6.0.0.0;
//  - the version record: file and product version 1.0.0, and product name, file description and
//    company name "Quorbin".
#include <windows.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

int failures = 0;

void check(bool passed, const std::string& what) {
  std::printf("%s %s\n", passed ? "ok  " : "FAIL", what.c_str());
  if (!passed) ++failures;
}

std::string_view resource(HMODULE module, LPCWSTR name, LPCWSTR type) {
  HRSRC found = ::FindResourceW(module, name, type);
  if (!found) return {};
  HGLOBAL loaded = ::LoadResource(module, found);
  if (!loaded) return {};
  return {static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(module, found)};
}

// The group icon directory as resources store it: a header and 14-byte entries that name each
// image by its RT_ICON id.
#pragma pack(push, 2)
struct GroupEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bits;
  DWORD bytes;
  WORD id;
};
struct GroupHeader {
  WORD reserved, type, count;
};
#pragma pack(pop)

void check_icons(HMODULE program, const std::string& icon_png) {
  auto group = resource(program, MAKEINTRESOURCEW(32512), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  check(group.size() >= sizeof(GroupHeader), "icon group 32512 is present");
  if (group.size() < sizeof(GroupHeader)) return;
  const auto* header = reinterpret_cast<const GroupHeader*>(group.data());
  check(header->count == 6, "icon group has 6 images (" + std::to_string(header->count) + ")");
  if (group.size() < sizeof(GroupHeader) + header->count * sizeof(GroupEntry)) return;
  const auto* entries = reinterpret_cast<const GroupEntry*>(group.data() + sizeof(GroupHeader));
  constexpr std::array<int, 6> kSizes{16, 24, 32, 48, 64, 256};
  for (WORD i = 0; i < header->count && i < kSizes.size(); ++i) {
    const int side = entries[i].width == 0 ? 256 : entries[i].width;
    auto image = resource(program, MAKEINTRESOURCEW(entries[i].id), MAKEINTRESOURCEW(3));  // RT_ICON
    check(side == kSizes[i] && !image.empty(), "icon image " + std::to_string(i + 1) + " is " +
                                                   std::to_string(kSizes[i]) + " px (" + std::to_string(side) + ")");
    if (side == 256) check(image == icon_png, "the 256 px image is the page's icon.png, byte for byte");
  }
}

void check_manifest(HMODULE program) {
  std::string manifest(resource(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)));  // RT_MANIFEST
  check(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"") != std::string::npos,
        "the manifest depends on the common controls 6.0.0.0");
}

void check_version(const wchar_t* path) {
  DWORD ignored = 0;
  DWORD size = ::GetFileVersionInfoSizeW(path, &ignored);
  std::string data(size, '\0');
  check(size > 0 && ::GetFileVersionInfoW(path, 0, size, data.data()), "the version record is present");
  if (size == 0) return;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  bool found = ::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed;
  check(found && fixed->dwFileVersionMS == 0x00010000 && fixed->dwFileVersionLS == 0 &&
            fixed->dwProductVersionMS == 0x00010000 && fixed->dwProductVersionLS == 0,
        "file and product version are 1.0.0");
  for (const wchar_t* key : {L"ProductName", L"FileDescription", L"CompanyName"}) {
    std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
    wchar_t* value = nullptr;
    bool has = ::VerQueryValueW(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && value;
    std::wstring name(key);
    check(has && std::wstring_view(value) == L"Quorbin",
          std::string(name.begin(), name.end()) + " is \"Quorbin\"");
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: resource_check PROGRAM.exe ICON.png\n");
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  const std::string icon_png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  HMODULE program = ::LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  check(program != nullptr && !icon_png.empty(), "the program and the icon file open");
  if (!program) return 1;
  check_icons(program, icon_png);
  check_manifest(program);
  check_version(argv[1]);
  std::printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
