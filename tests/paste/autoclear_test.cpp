#include <gtest/gtest.h>

#include "clipboard/clipboard_contents.hpp"
#include "clipboard/desktop_images.hpp"
#include "clipboard/gated_clock.hpp"
#include "clipboard/writer.hpp"
#include "commands/autoclear.hpp"
#include "paste/paste_fixture.hpp"
#include "util/sha256.hpp"

namespace quorbin::commands {
namespace {

using namespace std::chrono_literals;
using log::Level;
namespace sim = os::sim;

constexpr std::string_view kWiped = "auto-clear: wiped credential password from clipboard";

std::string hash_of(std::string_view text) {
  return util::sha256_hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

class AutoClearTest : public test::PasteTest {
 protected:
  // The secret on the clipboard as a copy command leaves it, without scheduling anything.
  void put_secret(std::string_view secret) {
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(secret.data()), secret.size());
    ASSERT_TRUE(clipboard::write_item_to_clipboard(*state().clipboard_lock, *state().monitor,
                                                   models::ContentType::PlainText, bytes,
                                                   clipboard::Sensitivity::Secret));
  }
  Generation counter() { return state().autoclear_generation; }
  bool any_autoclear_log() {
    for (const auto& record : logs_.records())
      if (record.message.starts_with("auto-clear:")) return true;
    return false;
  }

  sim::App other_ = desktop_.add_application({.image_name = "other.exe"});
};

// The scheduled wipe waits at a gate for its delay, so the test reads the secret before the
// wipe can take it away.
class ScheduledWipeTest : public AutoClearTest {
 protected:
  void SetUp() override { gate_.close_gate(); }
  // The wipe sleeps on this fixture's clock, which goes before the base's runtime does.
  void TearDown() override { runtime_.reset(); }

  test::GatedClock gate_{CREDENTIAL_PASSWORD_CLEAR_DELAY};
  util::ScopedClock use_gate_{gate_};
};

TEST_F(ScheduledWipeTest, ACopiedPasswordIsWipedAfterItsDelay) {
  auto start = gate_.now_steady();
  ASSERT_TRUE(copy_secret_to_clipboard(state(), app(), *runtime_, "hunter2", SecretField::CredentialPassword));
  EXPECT_EQ(counter()->load(), 1u);
  EXPECT_EQ(test::clipboard_text(), u"hunter2");
  ASSERT_TRUE(gate_.wait_for_sleeper());
  gate_.let_one_through();
  runtime_.reset();  // the wipe has run to its end
  EXPECT_TRUE(logs_.has(Level::Info, kWiped));
  EXPECT_EQ(gate_.now_steady() - start, 30s);
  EXPECT_EQ(test::clipboard_format_count(), 0);
  // The wipe falls inside the self-write window, so the monitor does not capture it.
  EXPECT_TRUE(state().monitor->suppress_until->within_window(gate_.now_steady()));
}

TEST_F(AutoClearTest, OnlyTheNewestSecretCopyWipes) {
  put_secret("4111111111111111");
  put_secret("123");  // the CVV, copied after the number
  counter()->store(2);
  auto_clear_card_number_task(app(), counter(), 1, hash_of("4111111111111111"));
  EXPECT_EQ(test::clipboard_text(), u"123");
  EXPECT_FALSE(any_autoclear_log());
  auto_clear_card_cvv_task(app(), counter(), 2, hash_of("123"));
  EXPECT_TRUE(logs_.has(Level::Info, kWiped));
  EXPECT_FALSE(test::clipboard_text());
}

TEST_F(AutoClearTest, ASupersededPasswordTaskSaysSo) {
  put_secret("pw");
  counter()->store(2);
  auto_clear_credential_password_task(app(), counter(), 1, hash_of("pw"));
  EXPECT_TRUE(logs_.has(Level::Debug, "auto-clear: superseded by newer copy — gen 1"));
  EXPECT_EQ(test::clipboard_text(), u"pw");
}

TEST_F(AutoClearTest, TextCopiedSinceIsLeftAlone) {
  put_secret("pw");
  counter()->store(1);
  ASSERT_TRUE(desktop_.copy(other_, {sim::clip::text("the user's own text")}));
  auto_clear_credential_password_task(app(), counter(), 1, hash_of("pw"));
  EXPECT_TRUE(logs_.has(Level::Debug, "auto-clear: skipped — clipboard content changed since copy"));
  EXPECT_EQ(test::clipboard_text(), u"the user's own text");
}

TEST_F(AutoClearTest, TheCardTasksFailSilently) {
  put_secret("4111111111111111");
  counter()->store(1);
  ASSERT_TRUE(desktop_.copy(other_, {sim::clip::text("other")}));
  auto_clear_card_number_task(app(), counter(), 1, hash_of("4111111111111111"));
  EXPECT_FALSE(any_autoclear_log());
  EXPECT_EQ(test::clipboard_text(), u"other");
}

TEST_F(AutoClearTest, AClipboardWithoutTextIsNeverWiped) {
  counter()->store(1);
  ASSERT_TRUE(desktop_.copy(other_, {sim::clip::bitmap(test::gradient_dib(4, 4))}));
  auto_clear_credential_password_task(app(), counter(), 1, hash_of("pw"));
  EXPECT_FALSE(any_autoclear_log());
  EXPECT_TRUE(test::clipboard_has(os::CF_BITMAP));
}

TEST_F(AutoClearTest, AClipboardHeldOpenIsSkippedAndNotRetried) {
  put_secret("pw");
  counter()->store(1);
  ASSERT_TRUE(desktop_.hold_clipboard(other_));
  sim::clear_journal();
  auto_clear_credential_password_task(app(), counter(), 1, hash_of("pw"));
  EXPECT_TRUE(logs_.has(Level::Debug, "auto-clear: skipped — open clipboard"));
  EXPECT_EQ(sim::journal_of("OpenClipboard").size(), 11u);
  desktop_.release_clipboard(other_);
  EXPECT_EQ(test::clipboard_text(), u"pw");
}

TEST_F(AutoClearTest, AFailedCopySchedulesNothing) {
  ASSERT_TRUE(desktop_.copy(other_, {sim::clip::text("before")}));
  ASSERT_TRUE(desktop_.hold_clipboard(other_));
  auto copied = copy_secret_to_clipboard(state(), app(), *runtime_, "pw", SecretField::CredentialPassword);
  desktop_.release_clipboard(other_);
  ASSERT_FALSE(copied);
  EXPECT_EQ(copied.error().message, "clipboard open failed");
  runtime_.reset();
  EXPECT_EQ(counter()->load(), 0u);
  EXPECT_FALSE(any_autoclear_log());
  EXPECT_EQ(test::clipboard_text(), u"before");
}

}  // namespace
}  // namespace quorbin::commands
