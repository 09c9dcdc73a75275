#include "page_scripts.hpp"

#include <algorithm>

namespace quorbin::tools {
namespace {

// The src attribute of each <script type="module" …> tag, in document order.
std::vector<std::string> module_script_sources(std::string_view html) {
  std::vector<std::string> sources;
  for (auto at = html.find("<script"); at != std::string_view::npos; at = html.find("<script", at + 1)) {
    const std::string_view tag = html.substr(at, html.find('>', at) - at);
    if (tag.find("type=\"module\"") == std::string_view::npos) continue;
    const auto src = tag.find(" src=\"");
    if (src == std::string_view::npos) continue;
    const auto value = src + 6;
    sources.emplace_back(tag.substr(value, tag.find('"', value) - value));
  }
  return sources;
}

bool is_script(const DistFile& file) { return file.key.ends_with(".js"); }

}  // namespace

Result<PageScripts> find_page_scripts(std::string_view index_html, const std::vector<DistFile>& files) {
  const auto sources = module_script_sources(index_html);
  if (sources.size() != 1) return fail("index.html loads {} module scripts, not one", sources.size());
  const std::string& main = sources.front();
  if (std::ranges::none_of(files, [&](const DistFile& f) { return f.key == main; })) {
    return fail("index.html loads {}, which the build did not write", main);
  }
  std::vector<std::string> others;
  for (const DistFile& file : files) {
    if (is_script(file) && file.key != main) others.push_back(file.key);
  }
  if (others.size() != 1) return fail("the build wrote {} scripts beside the main module, not one", others.size());
  return PageScripts{main, others.front()};
}

}  // namespace quorbin::tools
