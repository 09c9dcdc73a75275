#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/bridge_fixture.hpp"
#include "clipboard/clipboard_contents.hpp"
#include "host/bridge/ipc_frames.hpp"

namespace quorbin::bridge_testing {
namespace {

using json = nlohmann::json;
using SimBinary = BridgeTest;

// A binary request as the channel reads one, written out here byte for byte: the head's length
// (4 bytes, little-endian), the head, the bytes.
std::string message(const std::string& head, const std::string& bytes = {}) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((head.size() >> (8 * i)) & 0xFF);
  return out + head + bytes;
}

struct BinaryReply {
  json head;
  std::string bytes;
};

// The reply to `request`, which must be a binary message whose head's length fits it.
BinaryReply ask_message(WsClient& sim, const std::string& request) {
  sim.send_binary(request);
  auto frame = sim.read();
  if (!frame || frame->opcode != 2) {
    ADD_FAILURE() << "expected a binary frame";
    return {};
  }
  const std::string& reply = frame->payload;
  if (reply.size() < 4) {
    ADD_FAILURE() << "a reply of " << reply.size() << " bytes";
    return {};
  }
  std::size_t head = 0;
  for (int i = 0; i < 4; ++i) head |= std::size_t{static_cast<unsigned char>(reply[i])} << (8 * i);
  if (head > reply.size() - 4) {
    ADD_FAILURE() << "a head of " << head << " bytes in a reply of " << reply.size();
    return {};
  }
  return {json::parse(reply.substr(4, head)), reply.substr(4 + head)};
}

BinaryReply ask_binary(WsClient& sim, const json& head, const std::string& bytes = {}) {
  return ask_message(sim, message(head.dump(), bytes));
}

json copy_of(const json& formats) { return {{"op", "copy"}, {"app", "editor.exe"}, {"formats", formats}}; }

std::string units(const std::u16string& text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

class SimBinaryEditor : public SimBinary {
 protected:
  void SetUp() override {
    sim_ = connect("/sim");
    ASSERT_EQ(sim_ask(*sim_, {{"op", "add_app"}, {"image", "editor.exe"}})["ok"], true);
    ASSERT_EQ(sim_ask(*sim_, {{"op", "focus"}, {"app", "editor.exe"}})["value"], true);
  }
  std::unique_ptr<WsClient> sim_;
};

// The bytes a range names start after the head, wherever the range points; a reply carries the
// request's id and each paste's bytes after its own head.
TEST_F(SimBinaryEditor, ACopyGivenAsBytesIsItsUnitsAndThePastesComeBackAsBytes) {
  const std::string lone = units(u"a\xd83d" u"b");
  const std::string html = "<b>hi</b>";
  const json formats = {{"HTML Format", {{"bytes", {3, html.size()}}}}, {"CF_UNICODETEXT", {{"bytes", {3 + html.size(), lone.size()}}}}};
  auto copied = ask_binary(*sim_, {{"op", "copy"}, {"app", "editor.exe"}, {"id", "c"}, {"formats", formats}}, "xyz" + html + lone + "tail");
  ASSERT_EQ(copied.head, (json{{"ok", true}, {"value", true}, {"id", "c"}})) << copied.head.dump();
  EXPECT_EQ(copied.bytes, "");
  EXPECT_EQ(test::clipboard_bytes(os::CF_UNICODETEXT), lone + std::string(2, '\0'));
  sim_ask(*sim_, {{"op", "press"}, {"vks", {0x11, 'V'}}});
  const std::string two = units(u"two");
  ASSERT_EQ(ask_binary(*sim_, copy_of({{"CF_UNICODETEXT", {{"bytes", {0, two.size()}}}}}), two).head["value"], true);
  sim_ask(*sim_, {{"op", "press"}, {"vks", {0x11, 'V'}}});

  auto pastes = ask_binary(*sim_, {{"op", "pastes"}, {"app", "editor.exe"}, {"id", 7}});
  const std::size_t first = lone.size() + 2;
  EXPECT_EQ(pastes.head, json::parse(R"({"ok": true, "id": 7, "value": [
      {"opened": true, "format": 13, "bytes": [0, )" + std::to_string(first) + R"(]},
      {"opened": true, "format": 13, "bytes": [)" + std::to_string(first) + ", " + std::to_string(two.size() + 2) + "]}]}"));
  EXPECT_EQ(pastes.bytes, lone + std::string(2, '\0') + two + std::string(2, '\0'));
  auto later = ask_binary(*sim_, {{"op", "pastes"}, {"app", "editor.exe"}, {"from", 1}});
  EXPECT_EQ(later.head["value"], json::parse(R"([{"opened": true, "format": 13, "bytes": [0, 8]}])"));
  EXPECT_EQ(later.bytes, two + std::string(2, '\0'));
  // The text form is as it was.
  EXPECT_EQ(sim_ask(*sim_, {{"op", "pastes"}, {"app", "editor.exe"}, {"from", 1}})["value"][0]["base64"], "dAB3AG8AAAA=");
}

// Megabytes of units, lone surrogates among them, whose ranges need more than 16 bits.
TEST_F(SimBinaryEditor, ALargeTextIsCopiedAndPastedAsItWas) {
  std::u16string text;
  while (text.size() < (std::size_t{3} << 20)) text += u"\"quoted\"\\tab\t\u00e9\u044f\U0001F600 ёж end\r\n\xdc00";
  const std::string bytes = units(text);
  ASSERT_EQ(ask_binary(*sim_, copy_of({{"CF_UNICODETEXT", {{"bytes", {0, bytes.size()}}}}}), bytes).head["value"], true);
  sim_ask(*sim_, {{"op", "press"}, {"vks", {0x11, 'V'}}});
  auto pastes = ask_binary(*sim_, {{"op", "pastes"}, {"app", "editor.exe"}});
  ASSERT_EQ(pastes.head["value"].size(), 1u) << pastes.head.dump();
  EXPECT_EQ(pastes.head["value"][0]["bytes"], json::array({0, bytes.size() + 2}));
  EXPECT_TRUE(pastes.bytes == bytes + std::string(2, '\0')) << pastes.bytes.size() << " bytes";
}

// A text's units take twice the bytes of its ASCII characters in a text frame: a copy past a page
// frame's limit still reaches the clipboard.
TEST_F(SimBinaryEditor, ACopyLargerThanAPagesFrameIsTaken) {
  const std::string bytes = units(std::u16string((std::size_t{9} << 20), u'a'));
  ASSERT_GT(bytes.size(), host::bridge::kMaxPageFrameBytes);
  ASSERT_EQ(ask_binary(*sim_, copy_of({{"CF_UNICODETEXT", {{"bytes", {0, bytes.size()}}}}}), bytes).head["value"], true);
  EXPECT_EQ(test::clipboard_bytes(os::CF_UNICODETEXT)->size(), bytes.size() + 2);
}

// Each is answered in a binary reply, the id kept where the head had one, and the connection
// stays for the next.
TEST_F(SimBinaryEditor, MalformedRequestsAreAnsweredAndTheConnectionStays) {
  const auto bad_range = [](const json& range) { return copy_of({{"CF_UNICODETEXT", {{"bytes", range}}}}).dump(); };
  struct Case {
    std::string what;
    std::string request;
    std::string error;
  };
  const std::string before = units(u"before");
  ASSERT_EQ(ask_binary(*sim_, copy_of({{"CF_UNICODETEXT", {{"bytes", {0, before.size()}}}}}), before).head["value"], true);
  const std::vector<Case> cases = {
      {"empty", "", "the binary message is shorter than its head's length"},
      {"shorter than a length", std::string("\x05\0\0", 3), "the binary message is shorter than its head's length"},
      {"a head past the end", std::string("\x03\0\0\0{}", 6), "the binary message's head of 3 bytes is longer than the 2 bytes after its length"},
      {"the largest length", "\xff\xff\xff\xff{}", "the binary message's head of 4294967295 bytes is longer than the 2 bytes after its length"},
      {"a head that is no JSON", message("{oops"), "the request is not JSON"},
      {"a head cut short by its length", message(R"({"op":"apps"})").substr(0, 10), "the binary message's head of 13 bytes is longer than the 6 bytes after its length"},
      {"a head of no object", message("[1]"), "the request names no op"},
      {"a range past the bytes", message(bad_range({2, 3}), "abcd"), "copy: the bytes [2, 3] are beyond the message's 4 bytes"},
      {"a range after the bytes", message(bad_range({5, 0}), "abcd"), "copy: the bytes [5, 0] are beyond the message's 4 bytes"},
      {"an offset that wraps around", message(bad_range({UINT64_MAX, 2}), "abcd"),
       "copy: the bytes [18446744073709551615, 2] are beyond the message's 4 bytes"},
      {"a length that wraps around", message(bad_range({2, UINT64_MAX}), "abcd"),
       "copy: the bytes [2, 18446744073709551615] are beyond the message's 4 bytes"},
      {"a negative offset", message(bad_range({-1, 2}), "abcd"), "copy: a bytes value is not [offset, length]"},
      {"a fractional length", message(bad_range({0, 1.5}), "abcd"), "copy: a bytes value is not [offset, length]"},
      {"one number", message(bad_range({0}), "abcd"), "copy: a bytes value is not [offset, length]"},
      {"three numbers", message(bad_range({0, 2, 2}), "abcd"), "copy: a bytes value is not [offset, length]"},
      {"a text for a range", message(bad_range("0-2"), "abcd"), "copy: a bytes value is not [offset, length]"},
      {"half a unit", message(bad_range({0, 3}), "abcd"), "copy: CF_UNICODETEXT's bytes are not whole UTF-16 units"},
  };
  for (const auto& c : cases) {
    auto reply = ask_message(*sim_, c.request);
    EXPECT_EQ(reply.head, (json{{"ok", false}, {"error", c.error}})) << c.what;
    EXPECT_EQ(reply.bytes, "") << c.what;
  }
  auto failed = ask_message(*sim_, message(R"({"op":"fly","id":4})", "abcd"));
  EXPECT_EQ(failed.head, (json{{"ok", false}, {"error", "unknown op fly"}, {"id", 4}}));
  // A text frame has no bytes for a range to name.
  EXPECT_EQ(sim_ask(*sim_, copy_of({{"CF_UNICODETEXT", {{"bytes", {0, 2}}}}})),
            (json{{"ok", false}, {"error", "copy: the bytes [0, 2] are beyond the message's 0 bytes"}}));
  // None of them copied, and the connection answers as before, in both forms.
  EXPECT_EQ(test::clipboard_bytes(os::CF_UNICODETEXT), before + std::string(2, '\0'));
  EXPECT_EQ(ask_binary(*sim_, {{"op", "apps"}}).head["value"][0]["app"], "editor.exe");
  EXPECT_EQ(sim_ask(*sim_, {{"op", "foreground"}})["ok"], true);
}

// Only the simulation's channel takes binary messages: a page's breaks its protocol with one.
TEST_F(SimBinary, APageConnectionIsClosedForABinaryMessage) {
  auto page = connect("/ipc?label=main");
  page->send_binary(message(R"({"kind":"invoke","id":1,"cmd":"list_items","args":{}})"));
  EXPECT_TRUE(page->closed_by_server());
}

}  // namespace
}  // namespace quorbin::bridge_testing
