// The host that the browser tests drive until the program itself takes its place: the
// application with its real context and the bridge over the simulated desktop, plus a few
// commands that exist only for the tests. Prints the bridge's URL on a line of its own and runs
// until it is killed or its standard input closes.
#include <cstdio>
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app_context.hpp"
#include "host/assets/asset_table.hpp"
#include "host/bridge/bridge.hpp"
#include "host/builder.hpp"
#include "util/log.hpp"

namespace {

using namespace quorbin;

// e2e_echo: resolves with its arguments. e2e_emit: emits {"event","payload"} to every page, then
// resolves with the event's name, so the event is sent before the reply.
bool test_command(const host::App& app, host::Invoke& invoke) {
  if (invoke.command == "e2e_echo") {
    invoke.responder.resolve(invoke.body);
    return true;
  }
  if (invoke.command == "e2e_emit") {
    auto args = nlohmann::json::parse(invoke.body, nullptr, false);
    if (args.is_discarded() || !args.contains("event") || !args["event"].is_string()) {
      invoke.responder.reject(host::json_string("e2e_emit needs an event"));
      return true;
    }
    host::App sink = app;
    auto sent = sink.emit(args["event"].get<std::string>(), args.value("payload", nlohmann::json()).dump());
    if (sent) invoke.responder.resolve(args["event"].dump());
    else invoke.responder.reject(host::json_string(sent.error().message));
    return true;
  }
  return false;
}

}  // namespace

int main() {
  log::init_from_environment();
  auto bridge = std::make_unique<host::bridge::BridgePlugin>();
  auto* started = bridge.get();
  auto application = host::Builder()
                         .plugin(std::move(bridge))
                         .invoke_handler(test_command)
                         .setup([started](const host::App& app) -> Result<> {
                           std::cout << started->url() << std::endl;
                           // Ends the host when whoever started it goes away.
                           std::thread([app] {
                             for (std::string line; std::getline(std::cin, line);) {
                             }
                             app.exit(0);
                           }).detach();
                           return {};
                         })
                         .build(app_context(host::embedded_asset_table()));
  return application.run();
}
