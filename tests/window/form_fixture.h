// A real main window for each test, with every message box captured
// instead of shown, and the French decimal comma.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>

#include "app/Unit1.h"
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
    form = std::make_unique<TForm1>();
  }
  void TearDown() override {
    form.reset();
    platform::Application->SetMessageBoxHook(nullptr);
  }

  // The error report as the user sees it: message plus ".", captioned
  // "KORVA", stop icon, OK.
  static ShownBox ErrorReport(const std::string& text) {
    return {text, "KORVA", platform::MB_OK | platform::MB_ICONSTOP};
  }

  std::unique_ptr<TForm1> form;
  std::vector<ShownBox> boxes;
  ScopedDecimalSeparator comma{','};
};

}  // namespace korva::testing
