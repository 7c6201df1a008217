// A real main window for each test, created with the about box and the
// help window as at start-up, with every message box and every modal
// window captured instead of shown, and the French decimal comma.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include "numbers/decimal_separator.h"
#include "platform/application.h"

namespace korva::testing {

struct ShownBox {
  std::string text;
  std::string caption;
  unsigned flags;
  bool operator==(const ShownBox&) const = default;
};

inline void PrintTo(const ShownBox& box, std::ostream* os) {
  *os << "{\"" << box.text << "\", \"" << box.caption << "\", " << box.flags << "}";
}

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Application->SetMessageBoxHook(
        [this](const std::string& text, const std::string& caption, unsigned flags) {
          boxes.push_back({text, caption, flags});
          return int(platform::IDOK);
        });
    platform::Application->SetModalHook([this](QDialog& window) {
      modals.push_back(&window);
      return int(QDialog::Accepted);
    });
    form = std::make_unique<TForm1>();
    aboutBox = std::make_unique<TAboutBox>();
    helpWindow = std::make_unique<TForm3>();
  }
  void TearDown() override {
    helpWindow.reset();
    aboutBox.reset();
    form.reset();
    platform::Application->SetModalHook(nullptr);
    platform::Application->SetMessageBoxHook(nullptr);
  }

  // The error report as the user sees it: message plus ".", captioned
  // "KORVA", stop icon, OK.
  static ShownBox ErrorReport(const std::string& text) {
    return {text, "KORVA", platform::MB_OK | platform::MB_ICONSTOP};
  }

  // The click showed exactly this error report, or no box at all when
  // `report` is null.
  void ExpectOnlyReport(const char* report) const {
    if (report)
      EXPECT_EQ(boxes, std::vector<ShownBox>{ErrorReport(report)});
    else
      EXPECT_TRUE(boxes.empty());
  }

  std::unique_ptr<TForm1> form;
  std::unique_ptr<TAboutBox> aboutBox;
  std::unique_ptr<TForm3> helpWindow;
  std::vector<ShownBox> boxes;
  std::vector<QDialog*> modals;  // each window shown modally, in order
  ScopedDecimalSeparator comma{','};
};

}  // namespace korva::testing
