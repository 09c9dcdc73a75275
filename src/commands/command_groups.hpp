#pragma once
// The row lists of the command groups, joined by command_table().
#include <vector>

#include "commands/command_table.hpp"

namespace quorbin::commands {

std::vector<CommandRow> item_rows();
std::vector<CommandRow> trash_rows();
std::vector<CommandRow> settings_rows();
std::vector<CommandRow> shortcut_rows();
std::vector<CommandRow> window_rows();
std::vector<CommandRow> file_rows();
std::vector<CommandRow> shell_window_rows();
std::vector<CommandRow> vault_rows();
std::vector<CommandRow> backup_rows();
std::vector<CommandRow> clipboard_rows();
std::vector<CommandRow> vault_copy_rows();

}  // namespace quorbin::commands
