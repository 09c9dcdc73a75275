#pragma once
// The program's fixed configuration, handed to the framework before its loop starts: identity,
// the four windows created at start, the page capability, the embedded page and the default
// window icon. Built once and never changed.
#include <string_view>

#include "host/context.hpp"

namespace quorbin {

inline constexpr std::string_view kProductName = "Quorbin";
inline constexpr std::string_view kIdentifier = "com.quorbin.app";
inline constexpr std::string_view kVersion = "1.0.0";
// Package information only.
inline constexpr std::string_view kPackageName = "quorbin";
inline constexpr std::string_view kPackageDescription = "Quorbin — the clipboard, fully equipped.";

// The context over `assets` (the program passes host::embedded_asset_table()); its default
// window icon is the table's 32 × 32 image.
host::AppContext app_context(const host::EmbeddedAssetTable& assets);

}  // namespace quorbin
