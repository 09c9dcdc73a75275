#include "commands/command_table.hpp"

#include <algorithm>

#include "commands/command_groups.hpp"
#include "util/crash.hpp"

namespace quorbin::commands {
namespace {

std::vector<CommandRow> join_groups() {
  std::vector<CommandRow> all;
  for (auto group : {item_rows, trash_rows, settings_rows, shortcut_rows, window_rows, file_rows, shell_window_rows,
                      vault_rows, backup_rows, clipboard_rows, vault_copy_rows}) {
    for (auto& row : group()) all.push_back(std::move(row));
  }
  std::ranges::sort(all, {}, &CommandRow::name);
  // Two rows of one name would make the second unreachable.
  if (std::ranges::adjacent_find(all, {}, &CommandRow::name) != all.end()) crash("a command name is in the table twice");
  return all;
}

}  // namespace

std::span<const CommandRow> command_table() {
  static const std::vector<CommandRow> table = join_groups();
  return table;
}

const CommandRow* find_command(std::string_view name) {
  auto table = command_table();
  auto it = std::ranges::lower_bound(table, name, {}, &CommandRow::name);
  if (it == table.end() || it->name != name) return nullptr;
  return &*it;
}

}  // namespace quorbin::commands
