#include <gtest/gtest.h>

#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os::sim {
namespace {

constexpr WCHAR kFilter[] = u"Images\0*.png;*.jpg\0All files\0*.*\0";

class SimFileDialog : public ::testing::Test {
 protected:
  OPENFILENAMEW ofn(DWORD size = 260) {
    buffer_.assign(size, u'\0');
    const std::u16string initial = u"export.json";
    if (size > initial.size()) std::copy(initial.begin(), initial.end(), buffer_.begin());
    OPENFILENAMEW o{};
    o.lStructSize = sizeof o;
    o.lpstrFilter = kFilter;
    o.nFilterIndex = 1;
    o.lpstrFile = buffer_.data();
    o.nMaxFile = size;
    o.lpstrTitle = u"Export history";
    o.lpstrDefExt = u"json";
    o.Flags = OFN_OVERWRITEPROMPT;
    return o;
  }
  std::u16string chosen() const { return std::u16string(buffer_.data()); }
  std::vector<WCHAR> buffer_;
  Desktop desktop_;
};

TEST_F(SimFileDialog, TheQueuedPathIsHandedBackWithItsNameAndExtension) {
  desktop_.answer_open_dialog("C:\\Users\\me\\photo.png");
  OPENFILENAMEW o = ofn();
  WCHAR title[64]{};
  o.lpstrFileTitle = title;
  o.nMaxFileTitle = 64;
  ASSERT_TRUE(GetOpenFileNameW(&o));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(chosen(), u"C:\\Users\\me\\photo.png");
  EXPECT_EQ(o.nFileOffset, 12);
  EXPECT_EQ(o.nFileExtension, 18);
  EXPECT_EQ(std::u16string(title), u"photo.png");
}

TEST_F(SimFileDialog, TheDefaultExtensionIsAddedToANameWithoutOne) {
  desktop_.answer_save_dialog("C:\\backup\\history");
  desktop_.answer_save_dialog("C:\\backup.d\\history.txt");
  OPENFILENAMEW o = ofn();
  ASSERT_TRUE(GetSaveFileNameW(&o));
  EXPECT_EQ(chosen(), u"C:\\backup\\history.json");
  o = ofn();
  ASSERT_TRUE(GetSaveFileNameW(&o));
  EXPECT_EQ(chosen(), u"C:\\backup.d\\history.txt");
}

TEST_F(SimFileDialog, CancelledOrUnansweredDialogsFailWithoutAnError) {
  desktop_.answer_open_dialog(std::nullopt);
  desktop_.answer_save_dialog("C:\\saved.json");  // answers only a save dialog
  for (int i = 0; i < 2; ++i) {
    OPENFILENAMEW o = ofn();
    EXPECT_FALSE(GetOpenFileNameW(&o));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(chosen(), u"export.json");
  }
  OPENFILENAMEW o = ofn();
  EXPECT_TRUE(GetSaveFileNameW(&o));
}

TEST_F(SimFileDialog, APathLongerThanTheBufferReportsTheSizeItNeeds) {
  desktop_.answer_open_dialog("C:\\a\\long-name.png");  // 18 characters
  OPENFILENAMEW o = ofn(18);
  EXPECT_FALSE(GetOpenFileNameW(&o));
  EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
  EXPECT_EQ(buffer_[0], 19);
  EXPECT_EQ(desktop_.file_dialog_requests().back().answer, std::nullopt);
}

TEST_F(SimFileDialog, EachDialogIsRecordedWithWhatItAsked) {
  HWND owner = testing::make_window();
  desktop_.answer_save_dialog("C:\\out.json");
  OPENFILENAMEW o = ofn();
  o.hwndOwner = owner;
  GetSaveFileNameW(&o);
  o = ofn();
  o.lpstrTitle = nullptr;
  GetOpenFileNameW(&o);
  auto requests = desktop_.file_dialog_requests();
  ASSERT_EQ(requests.size(), 2u);
  const FileDialogRequest& save = requests[0];
  EXPECT_EQ(save.kind, FileDialogKind::Save);
  EXPECT_EQ(save.owner, owner);
  EXPECT_EQ(save.title, "Export history");
  ASSERT_EQ(save.filters.size(), 2u);
  EXPECT_EQ(save.filters[0].name, "Images");
  EXPECT_EQ(save.filters[0].pattern, "*.png;*.jpg");
  EXPECT_EQ(save.filters[1].pattern, "*.*");
  EXPECT_EQ(save.initial_file, "export.json");
  EXPECT_EQ(save.default_extension, "json");
  EXPECT_EQ(save.flags, OFN_OVERWRITEPROMPT);
  EXPECT_EQ(save.answer, "C:\\out.json");
  EXPECT_EQ(requests[1].kind, FileDialogKind::Open);
  EXPECT_EQ(requests[1].title, std::nullopt);
  EXPECT_EQ(requests[1].answer, std::nullopt);
}

TEST_F(SimFileDialog, BadArgumentsFailWithTheirExtendedErrors) {
  OPENFILENAMEW o = ofn();
  o.lpstrFile = nullptr;
  EXPECT_FALSE(GetOpenFileNameW(&o));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
  HWND gone = testing::make_window();
  DestroyWindow(gone);
  o = ofn();
  o.hwndOwner = gone;
  EXPECT_FALSE(GetSaveFileNameW(&o));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_DIALOGFAILURE);
  // An injected failure is what CommDlgExtendedError then answers.
  inject_failure("GetOpenFileNameW", CDERR_DIALOGFAILURE);
  desktop_.answer_open_dialog("C:\\x.png");
  o = ofn();
  EXPECT_FALSE(GetOpenFileNameW(&o));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_DIALOGFAILURE);
  // The answer is still queued for the next dialog.
  o = ofn();
  EXPECT_TRUE(GetOpenFileNameW(&o));
}

struct BoxCase {
  UINT type;
  std::optional<int> queued;
  int answer;
};

TEST(SimMessageBox, AnswersTheQueuedButtonOrHowTheBoxCloses) {
  const std::vector<BoxCase> cases{
      {MB_OK | MB_ICONINFORMATION, std::nullopt, IDOK},
      {MB_OKCANCEL, std::nullopt, IDCANCEL},
      {MB_OKCANCEL | MB_ICONWARNING, IDOK, IDOK},
      {MB_YESNO | MB_ICONQUESTION, IDYES, IDYES},
      {MB_YESNO, std::nullopt, IDNO},
      {MB_YESNO, IDCANCEL, IDNO},  // the box has no Cancel button to press
      {MB_YESNOCANCEL, std::nullopt, IDCANCEL},
      {MB_YESNOCANCEL, IDNO, IDNO},
      {MB_RETRYCANCEL, IDRETRY, IDRETRY},
      {MB_ABORTRETRYIGNORE, std::nullopt, IDABORT},
  };
  Desktop desktop;
  for (const BoxCase& c : cases) {
    if (c.queued) desktop.answer_message_box(*c.queued);
    EXPECT_EQ(MessageBoxW(nullptr, u"Delete everything?", u"Quorbin", c.type), c.answer) << "type " << c.type;
  }
  auto requests = desktop.message_box_requests();
  ASSERT_EQ(requests.size(), cases.size());
  EXPECT_EQ(requests[0].text, "Delete everything?");
  EXPECT_EQ(requests[0].caption, "Quorbin");
  EXPECT_EQ(requests[0].type, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(requests[3].answer, IDYES);
}

TEST(SimMessageBox, AnUnknownButtonSetFails) {
  SetLastError(0);
  EXPECT_EQ(MessageBoxW(nullptr, u"text", nullptr, 0x7), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(Desktop().message_box_requests().empty());
}

}  // namespace
}  // namespace quorbin::os::sim
