#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>

#include "commands/command_fixture.hpp"
#include "commands/file_clip.hpp"

namespace quorbin::commands {
namespace {

class Files : public testing::CommandFixture {
 protected:
  std::string existing(const std::string& name) {
    auto path = sandbox_.root() / name;
    std::ofstream(path) << name;
    return path.string();
  }
  std::string clip(const std::vector<std::string>& paths) {
    return add_item("fileUrl", fmt::format("{}", fmt::join(paths, "\n")), "2024-05-01T00:00:00+00:00");
  }
  testing::Answer run(const std::string& command, const std::string& id) {
    return call(command, nlohmann::json{{"id", id}}.dump());
  }
};

struct SplitCase {
  std::string data;
  std::vector<std::string> paths;
};

TEST_F(Files, PathsAreTheNonEmptyLinesAsStored) {
  for (const auto& c : {SplitCase{"a\nb\n", {"a", "b"}}, {"\n\na\n\n\nb", {"a", "b"}}, {" lead\r\nnext", {" lead\r", "next"}}}) {
    std::string id = add_item("fileUrl", c.data, "2024-05-01T00:00:00+00:00");
    auto paths = file_clip_paths(*state_.store, id);
    ASSERT_TRUE(paths) << paths.error().message;
    EXPECT_EQ(*paths, c.paths);
  }
}

TEST_F(Files, ItemsThatAreNoFileListsFail) {
  std::string empty = add_item("fileUrl", "\n\n", "2024-05-01T00:00:00+00:00");
  std::string image = add_item("image", "png", "2024-05-01T00:00:00+00:00");
  std::string binary = add_item("fileUrl", std::string("C:\\a\xff", 5), "2024-05-01T00:00:00+00:00");
  std::string unknown = "00000000-0000-4000-8000-000000000001";
  EXPECT_EQ(run("open_file_clip", empty).value["message"], "file clip has no paths");
  EXPECT_EQ(run("open_file_clip", image).value["message"], "item is not a file clip");
  EXPECT_EQ(run("reveal_file_in_folder", unknown).value["message"], fmt::format("item {} not found", unknown));
  EXPECT_EQ(run("reveal_file_in_folder", "abc").value["message"].get<std::string>().rfind("invalid uuid: ", 0), 0u);
  EXPECT_EQ(run("open_file_clip", binary).value["message"], "file-clip BLOB is not UTF-8: invalid utf-8 sequence from index 4");
}

TEST_F(Files, OpenReportsOnlyThePathsThatFailed) {
  std::string a = existing("a.txt");
  std::string c = existing("c.txt");
  auto answer = run("open_file_clip", clip({"/nowhere/1", a, "/nowhere/2", c}));
  ASSERT_FALSE(answer.ok);
  EXPECT_EQ(answer.value["message"], "ShellExecute failed for: /nowhere/1, /nowhere/2");
  auto opened = os::sim::shell_execute_requests();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].file, a);
  EXPECT_EQ(opened[0].operation, "open");
  EXPECT_EQ(opened[0].hwnd, nullptr);
  EXPECT_EQ(opened[0].parameters, std::nullopt);
  EXPECT_EQ(opened[0].show, 1);
  EXPECT_EQ(opened[1].file, c);
}

TEST_F(Files, FiftyPathsAreHandledAndFiftyOneAreRefused) {
  std::string a = existing("a.txt");
  EXPECT_TRUE(run("open_file_clip", clip(std::vector<std::string>(50, a))).ok);
  EXPECT_EQ(os::sim::shell_execute_requests().size(), 50u);
  std::string too_many = clip(std::vector<std::string>(51, existing("b.txt")));
  for (std::string command : {"open_file_clip", "reveal_file_in_folder"})
    EXPECT_EQ(run(command, too_many).value["message"], "too many paths: 51 (max 50)");
  EXPECT_EQ(os::sim::shell_execute_requests().size(), 50u);
  EXPECT_TRUE(os::sim::started_processes().empty());
}

TEST_F(Files, RevealStartsExplorerFromTheWindowsFolderPerPath) {
  auto answer = run("reveal_file_in_folder", clip({"C:\\Users\\me\\a b.txt", "C:\\x\\y.png"}));
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  auto started = os::sim::started_processes();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].application, "C:\\Windows\\explorer.exe");
  EXPECT_EQ(started[0].command_line, R"("C:\Windows\explorer.exe" /select,"C:\Users\me\a b.txt")");
  EXPECT_EQ(started[1].command_line, R"("C:\Windows\explorer.exe" /select,"C:\x\y.png")");
  for (const auto& p : started) {
    EXPECT_FALSE(os::sim::started_process_handle_is_open(p.process));
    EXPECT_FALSE(os::sim::started_process_handle_is_open(p.thread));
  }
}

TEST_F(Files, APathWithAQuoteIsNeverHandedToExplorer) {
  auto answer = run("reveal_file_in_folder", clip({"C:\\ok.txt", "C:\\bad\" /e,\"C:\\", "C:\\also.txt"}));
  ASSERT_FALSE(answer.ok);
  EXPECT_EQ(answer.value["message"], "explorer.exe spawn failed for: C:\\bad\" /e,\"C:\\");
  EXPECT_EQ(os::sim::started_processes().size(), 2u);
}

TEST_F(Files, AProcessThatCannotStartIsListed) {
  os::sim::inject_failure("CreateProcessW", 2);
  auto answer = run("reveal_file_in_folder", clip({"C:\\one", "C:\\two"}));
  EXPECT_EQ(answer.value["message"], "explorer.exe spawn failed for: C:\\one");
  EXPECT_EQ(os::sim::started_processes().size(), 1u);
}

}  // namespace
}  // namespace quorbin::commands
