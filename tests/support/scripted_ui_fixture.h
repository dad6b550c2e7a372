#pragma once
// A ScriptedUi that holds the running test to its script: a box or modal form nobody queued,
// or a box that does not say what was queued, fails the test where it happens; script steps
// left unused fail it at the end.
//
//   class FormTest : public ScriptedUiTest {};        // the fixture: `ui` is strict
//   TEST_F(FormTest, ...) { ui.Answer(MsgResult::Yes); ... }
//
//   StrictScriptedUi ui;                               // or as a member / local anywhere

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"

namespace ralvik_test {

class StrictScriptedUi : public platform::ScriptedUi {
 public:
  StrictScriptedUi() {
    OnUnexpected([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
  }
  ~StrictScriptedUi() override { ExpectScriptUsedUp(); }
  StrictScriptedUi(const StrictScriptedUi&) = delete;
  StrictScriptedUi& operator=(const StrictScriptedUi&) = delete;

  // Fails the test for every queued step nobody asked for; the script is then empty.
  void ExpectScriptUsedUp() {
    for (const QString& step : TakePending()) {
      ADD_FAILURE() << "scripted but never asked for: " << step.toStdString();
    }
  }
};

class ScriptedUiTest : public ::testing::Test {
 protected:
  StrictScriptedUi ui;
};

}  // namespace ralvik_test
