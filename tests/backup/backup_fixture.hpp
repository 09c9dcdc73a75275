#pragma once
// A running application with the global-shortcut plugin and its data folder, over the vault's
// store and sandbox, for exporting and importing backups as the commands do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backup/import.hpp"
#include "card/vault_fixture.hpp"
#include "host/app_fixture.hpp"
#include "host/global_shortcut.hpp"
#include "util/uuid.hpp"

namespace quorbin::backup_testing {

class BackupFlow : public test::VaultTest {
 protected:
  BackupFlow() {
    host::Builder builder;
    builder.plugin(std::make_unique<host::GlobalShortcut>(host::ShortcutHandler{}));
    running_.emplace(std::move(builder), host::testing::context_with({}));
    app_ = running_->app();
    app_->pages().attach(page_);
    // The shell creates the data folder at start-up.
    std::filesystem::create_directories(app_->data_folder().value());
  }

  std::filesystem::path file(std::string name) const { return sandbox_.root() / name; }
  void seed_row(int n, std::string data, std::string content_type = "plainText", bool pinned = false,
                std::optional<std::string> deleted_at = std::nullopt) {
    test::seed(store(), test::SeedRow{test::test_id(n), std::move(data), fmt::format("2024-01-01T00:00:{:02}+00:00", n),
                                      std::move(content_type), pinned, std::move(deleted_at)});
  }
  Result<backup::ImportSummary> import(const std::filesystem::path& path, std::optional<std::string> passphrase) {
    return backup::import_backup(*app_, state_, [this](const util::Uuid& id, std::string url) {
      previews_.emplace_back(util::to_hyphenated(id), std::move(url));
    }, path, passphrase);
  }
  std::vector<std::string> event_names() const {
    std::vector<std::string> names;
    for (const auto& [event, payload] : page_->events()) names.push_back(event);
    return names;
  }
  nlohmann::json read_json(const std::filesystem::path& path) { return nlohmann::json::parse(test::read_file(path)); }

  std::optional<host::testing::RunningApp> running_;
  std::optional<host::App> app_;
  std::shared_ptr<host::testing::RecordingPage> page_ = std::make_shared<host::testing::RecordingPage>("main");
  std::vector<std::pair<std::string, std::string>> previews_;
  nlohmann::json page_settings_ = nlohmann::json::parse(R"({"theme":"dark"})");
};

}  // namespace quorbin::backup_testing
