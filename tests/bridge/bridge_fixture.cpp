#include "bridge/bridge_fixture.hpp"

#include <curl/curl.h>
#include <stdlib.h>

#include <algorithm>

#include "host/assets/asset_table.hpp"

namespace quorbin::bridge_testing {
namespace {

std::size_t collect_body(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

std::size_t collect_header(char* data, std::size_t size, std::size_t count, void* out) {
  std::string line(data, size * count);
  auto colon = line.find(':');
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    value.erase(value.find_last_not_of("\r\n") + 1);
    (*static_cast<std::map<std::string, std::string>*>(out))[name] = value;
  }
  return size * count;
}

// Commands for the tests: echo, an emit before the answer, and an answer held back until
// "release" so that a later invoke is answered first.
bool test_command(std::optional<host::Responder>& held, std::mutex& mutex, const host::App& app, host::Invoke& invoke) {
  if (invoke.command == "echo") {
    invoke.responder.resolve(invoke.body);
  } else if (invoke.command == "emit_then_answer") {
    host::App sink = app;
    (void)sink.emit("tick", R"({"n":1})");
    invoke.responder.resolve("\"answered\"");
  } else if (invoke.command == "answer_later") {
    std::lock_guard lock(mutex);
    held.emplace(std::move(invoke.responder));
  } else if (invoke.command == "release") {
    std::lock_guard lock(mutex);
    held->resolve("\"late\"");
    held.reset();
    invoke.responder.resolve("\"released\"");
  } else {
    return false;
  }
  return true;
}

}  // namespace

nlohmann::json sim_ask(WsClient& sim, const nlohmann::json& request) {
  sim.send_text(request.dump());
  return nlohmann::json::parse(sim.read_text());
}

HttpAnswer http_get(std::uint16_t port, const std::string& target, const std::vector<std::string>& headers) {
  HttpAnswer answer;
  CURL* curl = curl_easy_init();
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + target;
  curl_slist* list = nullptr;
  for (const auto& header : headers) list = curl_slist_append(list, header.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, collect_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answer.headers);
  if (auto code = curl_easy_perform(curl); code != CURLE_OK) ADD_FAILURE() << curl_easy_strerror(code);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return answer;
}

BridgeTest::BridgeTest(std::span<const host::EmbeddedAsset> desktop_page) {
  char folder[] = "/tmp/quorbin-bridge-XXXXXX";
  data_root_ = ::mkdtemp(folder);
  ::setenv("APPDATA", (data_root_ / "roaming").c_str(), 1);
  ::setenv("LOCALAPPDATA", (data_root_ / "local").c_str(), 1);
  ::unsetenv("QUORBIN_BRIDGE_PORT");
  auto plugin = std::make_unique<host::bridge::BridgePlugin>(desktop_page);
  bridge_ = plugin.get();
  host::Builder builder;
  builder.plugin(std::move(plugin)).invoke_handler([this](const host::App& app, host::Invoke& invoke) {
    return test_command(held_, held_mutex_, app, invoke);
  });
  running_ = std::make_unique<host::testing::RunningApp>(std::move(builder), app_context(host::embedded_asset_table()));
  const std::string& url = bridge_->url();
  port_ = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
}

BridgeTest::~BridgeTest() {
  running_.reset();
  std::filesystem::remove_all(data_root_);
}

std::unique_ptr<WsClient> BridgeTest::connect(const std::string& target) const {
  auto client = std::make_unique<WsClient>(port_, target, std::vector{host_header(), origin_header(), cookie_header()});
  EXPECT_EQ(client->status(), 101);
  return client;
}

}  // namespace quorbin::bridge_testing
