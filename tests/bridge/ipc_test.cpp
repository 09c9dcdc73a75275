#include <gtest/gtest.h>

#include "bridge/bridge_fixture.hpp"

namespace quorbin::bridge_testing {
namespace {

using Ipc = BridgeTest;

TEST_F(Ipc, AnInvokeIsAnsweredWithItsId) {
  auto page = connect("/ipc?label=main");
  page->send_text(R"({"kind":"invoke","id":7,"cmd":"echo","args":{"limit":500}})");
  EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":7,"value":{"limit":500}})");
  page->send_text(R"({"kind":"invoke","id":8,"cmd":"nope"})");
  EXPECT_EQ(page->read_text(), R"({"kind":"reject","id":8,"error":"Command nope not found"})");
}

struct CapabilityCase {
  std::string label;
  std::string cmd;
  std::string reply;
};

TEST_F(Ipc, BuiltInOperationsPassTheCapabilityOfTheCallingWindow) {
  const std::string float_label = "float-0123456789abcdef0123456789abcdef";
  const CapabilityCase cases[] = {
      {"main", "plugin:app|version", R"({"kind":"resolve","id":1,"value":"1.0.0"})"},
      {"other", "plugin:app|version", R"({"kind":"reject","id":1,"error":"plugin:app|version not allowed on window 'other'"})"},
      {"other", "echo", R"({"kind":"resolve","id":1,"value":{}})"},
      {"main", "plugin:global-shortcut|register",
       R"({"kind":"reject","id":1,"error":"plugin:global-shortcut|register not allowed on window 'main'"})"},
      {"main", "plugin:clipboard-manager|clear",
       R"({"kind":"reject","id":1,"error":"plugin:clipboard-manager|clear not allowed on window 'main'"})"},
      // Granted: it reaches the operation, which acts on the calling window, not built here.
      {float_label, "plugin:window|close", R"({"kind":"reject","id":1,"error":"window )" + float_label + R"( not found"})"},
      {"settings", "plugin:window|is_visible", R"({"kind":"resolve","id":1,"value":false})"},
  };
  for (const auto& c : cases) {
    auto page = connect("/ipc?label=" + c.label);
    page->send_text(R"({"kind":"invoke","id":1,"cmd":")" + c.cmd + R"(","args":{}})");
    EXPECT_EQ(page->read_text(), c.reply) << c.label << " " << c.cmd;
  }
}

TEST_F(Ipc, RepliesLeaveInTheOrderTheInvokesArrived) {
  auto page = connect("/ipc?label=main");
  page->send_text(R"({"kind":"invoke","id":1,"cmd":"answer_later"})");
  page->send_text(R"({"kind":"invoke","id":2,"cmd":"echo","args":{"n":2}})");
  page->send_text(R"({"kind":"invoke","id":3,"cmd":"release"})");
  EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":1,"value":"late"})");
  EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":2,"value":{"n":2}})");
  EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":3,"value":"released"})");
}

TEST_F(Ipc, AnEventEmittedInsideACommandArrivesBeforeItsReplyOnEveryPage) {
  auto main = connect("/ipc?label=main");
  auto settings = connect("/ipc?label=settings");
  main->send_text(R"({"kind":"invoke","id":4,"cmd":"emit_then_answer"})");
  EXPECT_EQ(main->read_text(), R"({"kind":"event","event":"tick","payload":{"n":1}})");
  EXPECT_EQ(main->read_text(), R"({"kind":"resolve","id":4,"value":"answered"})");
  EXPECT_EQ(settings->read_text(), R"({"kind":"event","event":"tick","payload":{"n":1}})");
}

TEST_F(Ipc, APagesOwnEmitReachesEveryPage) {
  auto main = connect("/ipc?label=main");
  auto quick = connect("/ipc?label=quickpaste");
  main->send_text(R"({"kind":"invoke","id":5,"cmd":"plugin:event|emit","args":{"event":"quorbin:notify","payload":[1]}})");
  EXPECT_EQ(main->read_text(), R"({"kind":"event","event":"quorbin:notify","payload":[1]})");
  EXPECT_EQ(main->read_text(), R"({"kind":"resolve","id":5,"value":null})");
  EXPECT_EQ(quick->read_text(), R"({"kind":"event","event":"quorbin:notify","payload":[1]})");
}

struct RefusedCase {
  std::string frame;
  std::string reply;
};

TEST_F(Ipc, AFrameThatIsNoInvokeIsRefusedInItsPlaceAndTheConnectionStays) {
  const RefusedCase cases[] = {
      {"{not json", R"({"kind":"reject","id":null,"error":"the frame is not JSON"})"},
      {R"({"kind":"invoke","cmd":"echo"})", R"({"kind":"reject","id":null,"error":"the invoke has no id"})"},
      {R"({"kind":"invoke","id":4,"args":{}})", R"({"kind":"reject","id":4,"error":"the invoke names no command"})"},
      {R"({"kind":"invoke","id":5,"cmd":"echo","args":[1]})",
       R"({"kind":"reject","id":5,"error":"the invoke's arguments are not an object"})"},
      {R"([1,2])", R"({"kind":"reject","id":null,"error":"the frame is not an object"})"},
      {"{\"kind\":\"invoke\",\"id\":6,\"cmd\":\"echo\",\"args\":{\"x\":\"\\ud800\"}}",
       R"({"kind":"reject","id":null,"error":"the frame is not JSON"})"},
      // Read strictly: a key of the frame given twice, and text after the object.
      {R"({"kind":"invoke","id":7,"id":8,"cmd":"echo"})",
       R"({"kind":"reject","id":8,"error":"the frame: duplicate field `id`"})"},
      {R"({"kind":"invoke","id":1,"cmd":"echo","args":{}} x)", R"({"kind":"reject","id":null,"error":"the frame is not JSON"})"},
  };
  auto page = connect("/ipc?label=main");
  for (const auto& c : cases) {
    // A slow command ahead of the refused frame keeps its place before the refusal.
    page->send_text(R"({"kind":"invoke","id":1,"cmd":"echo","args":{"n":1}})");
    page->send_text(c.frame);
    EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":1,"value":{"n":1}})") << c.frame;
    EXPECT_EQ(page->read_text(), c.reply) << c.frame;
  }
  page->send_text(R"({"kind":"invoke","id":9,"cmd":"echo","args":{}})");
  EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":9,"value":{}})");
}

TEST_F(Ipc, AFrameOverTheLimitClosesThatConnectionOnly) {
  const std::string too_big = R"({"kind":"invoke","id":1,"cmd":"echo","args":{"x":")" + std::string(16 << 20, 'a') + "\"}}";
  auto bystander = connect("/ipc?label=settings");
  auto page = connect("/ipc?label=main");
  // The server reads the rest of the frame instead of resetting the connection under it, which
  // would lose its close frame in a browser.
  EXPECT_TRUE(page->send_text(too_big)) << "the connection broke while the frame was going out";
  const auto close = page->read();
  ASSERT_TRUE(close.has_value()) << "the connection was reset without a close frame";
  EXPECT_EQ(close->opcode, 8);
  ASSERT_GE(close->payload.size(), 2u);
  EXPECT_EQ((static_cast<unsigned char>(close->payload[0]) << 8) | static_cast<unsigned char>(close->payload[1]), 1009);
  EXPECT_TRUE(page->closed_by_server());
  bystander->send_text(R"({"kind":"invoke","id":9,"cmd":"echo","args":{}})");
  EXPECT_EQ(bystander->read_text(), R"({"kind":"resolve","id":9,"value":{}})");
}

TEST_F(Ipc, TheArgumentsReachTheHandlerAsThePageWroteThem) {
  auto page = connect("/ipc?label=main");
  // A key given twice stays for the command's reading to refuse.
  page->send_text(R"({"args": {"ids": ["a"], "n": 1.50, "ids": ["b"]}, "cmd": "echo", "id": 3, "kind": "invoke"})");
  EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":3,"value":{"ids": ["a"], "n": 1.50, "ids": ["b"]}})");
  page->send_text(R"({"kind":"invoke","id":4,"cmd":"echo","args":null})");
  EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":4,"value":{}})");
}

TEST_F(Ipc, AFrameOfExactlyTheLimitIsRead) {
  const std::string head = R"({"kind":"invoke","id":1,"cmd":"echo","args":{"x":")";
  const std::string tail = "\"}}";
  const std::string filler((16 << 20) - head.size() - tail.size(), 'a');
  auto page = connect("/ipc?label=main");
  page->send_text(head + filler + tail);
  // Host-to-page frames have no limit: the echo is larger than the frame that asked for it.
  const std::string reply = page->read_text();
  const std::string expected = R"({"kind":"resolve","id":1,"value":{"x":")" + filler + "\"}}";
  EXPECT_EQ(reply.size(), expected.size());
  EXPECT_TRUE(reply == expected) << reply.substr(0, 60) << " … " << reply.substr(reply.size() - std::min<std::size_t>(reply.size(), 20));
}

}  // namespace
}  // namespace quorbin::bridge_testing
