// What scripts/path-forms finds in C++ text, and what it lets pass.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { test } from "node:test";

const { findPathForms } = createRequire(import.meta.url)("../../scripts/path-forms");

const header = `
#include <filesystem>
Result<Peek> peek_backup(const std::filesystem::path& path);
void write_into(int mode, const std::optional<std::filesystem::path>& data_dir);
`;

function formsIn(body) {
  const files = [
    { name: "src/backup/peek.hpp", text: header },
    { name: "src/commands/rows.cpp", text: `namespace fs = std::filesystem;\n${body}\n` },
  ];
  return findPathForms(files).filter((found) => found.name === "src/commands/rows.cpp").map((found) => found.form);
}

test("the forms that convert through the code page are found, each by its name", () => {
  const cases = [
    ["path::string()", `log::info(t, "opening store at {}", db_path.string());`],
    ["path::string()", `auto text = folder.parent_path().generic_string();`],
    ["path::string()", `const std::u8string text = db_path.u8string();`],
    ["std::filesystem::u8path", `auto p = std::filesystem::u8path(text);`],
    ["a path constructed from text", `return std::filesystem::path(roaming_text) / kDataFolderName;`],
    ["a path constructed from text", `return fs::path{local} / "Quorbin";`],
    ["a path initialised from narrow text", `void f(const std::string& value) { fs::path folder(value); }`],
    ["a path initialised from narrow text", `void f(std::string_view value) { std::filesystem::path folder = value; }`],
    ["a path initialised from narrow text", `void f(const fs::path& p) { fs::path copy = util::path_to_utf8(p) + ".tmp"; }`],
    ["operator/ with narrow text", `void f(const std::string& name) { auto p = folder / name; }`],
    ["operator/ with narrow text", `void f(std::string_view part) { out /= part; }`],
    ["operator/ with narrow text", `auto p = folder / fmt::format("{}.tmp", id);`],
    ["operator/ with narrow text", `void f(const std::string& stem) { auto p = folder / (stem + ".json.tmp"); }`],
    ["operator/ with narrow text", `void f(const char* local) { auto p = base / local; }`],
    ["a file opened by narrow text", `void f(const std::string& path) { std::ifstream in(path, std::ios::binary); }`],
    ["a file opened by narrow text", `void f(const std::string& path) { int fd = ::open(path.c_str(), O_RDONLY); }`],
    ["a file opened by narrow text", `void f(const char* name) { std::FILE* file = std::fopen(name, "rb"); }`],
    ["narrow text passed as the path of peek_backup()", `void f(const std::string& path) { auto peek = backup::peek_backup(path); }`],
    ["narrow text passed as the path of write_into()", `void f(const std::string& dir) { write_into(1, dir); }`],
  ];
  for (const [form, body] of cases) assert.deepEqual(formsIn(body), [form], body);
});

test("conversions through util/path_text.hpp, paths, literals, constants and comments pass", () => {
  const cases = [
    `void f(const std::string& path) { auto peek = backup::peek_backup(util::path_from_utf8(path)); }`,
    `log::info(t, "opening store at {}", util::path_to_utf8(db_path));`,
    `auto p = *data / "quorbin.db" / kDataFolderName / WELCOME_MARKER;`,
    `return fs::path(".local") / "share";`,
    `void f(const fs::path& path) { std::ifstream in(path, std::ios::binary); int fd = ::open(path.c_str(), 0); }`,
    `void f(const std::string& name, int size) { int half = size / 2; auto n = total / name.size(); }`,
    `void f(const std::string& path) { auto db = Database::open(path, kOpenFlags); }`,
    `fs::path copy = folder / util::path_from_utf8(fmt::format("{}.tmp", name));`,
    `// was: folder.string() and fs::path(text)\nconst char* note = "fs::path(text) / name.string()";`,
    `std::filesystem::path temporary_backup_path(const std::filesystem::path& target);`,
    `void f(const std::string& path) { peek_backup("backup.json"); }`,
  ];
  for (const body of cases) assert.deepEqual(formsIn(body), [], body);
});

test("each finding names its file and line and quotes the line", () => {
  const text = "int a;\n// fs::path(x)\nauto shown = folder.string();\n";
  assert.deepEqual(findPathForms([{ name: "src/x.cpp", text }]), [
    { name: "src/x.cpp", line: 3, form: "path::string()", code: "auto shown = folder.string();" },
  ]);
});
