#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "dist_files.hpp"
#include "util/error.hpp"

namespace quorbin::tools {

struct PageScripts {
  std::string main_module;       // the key of the module script that index.html loads
  std::string on_demand_module;  // the key of the one other script, which the page imports later
};

// The page's two scripts: exactly one module script in index.html, and exactly one other .js file.
Result<PageScripts> find_page_scripts(std::string_view index_html, const std::vector<DistFile>& files);

}  // namespace quorbin::tools
