#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/form.h"
#include "runtime/core/runtime.h"
#include "runtime/sdl/png_file.h"
#include "runtime/virtual/virtual_host.h"

namespace {

// A form that loads control-array elements at run time, as the game window does.
class ArrayForm final : public rt::Form {
 public:
  ArrayForm() : rt::Form("ArrayForm", "Array form") {}
  rt::ControlArray<rt::Image> Cells{*this, "Cells"};

 protected:
  void Form_Load() override {
    for (int i = 1; i <= 3; ++i) Cells.Load(i);
  }
};

TEST(FormLifecycle, UnloadDropsTheElementsLoadedAtRunTime) {
  rt::VirtualHost host{rt::ReadPictureFile};
  ArrayForm form;
  rt::RunProgram(host, [&] {
    form.Show();
    ASSERT_EQ(form.Cells.Count(), 4);
    form.Unload();
    EXPECT_EQ(form.Cells.Count(), 1);
    EXPECT_EQ(form.ZOrder().size(), 1u);
    form.Show();  // loads again from the design
    EXPECT_EQ(form.Cells.Count(), 4);
    EXPECT_EQ(form.ZOrder().size(), 4u);
  });
}

// A form whose timer's handler unloads and destroys the form, timer and all.
class SelfDestroyingForm final : public rt::Form {
 public:
  explicit SelfDestroyingForm(std::unique_ptr<SelfDestroyingForm>& owner)
      : rt::Form("SelfDestroyingForm", "Self-destroying form"), owner_(owner) {}
  rt::Timer Tick{100, [this] {
                   std::unique_ptr<SelfDestroyingForm>& owner = owner_;
                   owner.reset();
                 }};

 private:
  std::unique_ptr<SelfDestroyingForm>& owner_;
};

TEST(FormLifecycle, ATimerMayDestroyItsFormInItsOwnTick) {
  rt::VirtualHost host{rt::ReadPictureFile};
  std::unique_ptr<SelfDestroyingForm> form;
  rt::RunProgram(host, [&] {
    form = std::make_unique<SelfDestroyingForm>(form);
    form->Show();
    while (form) {
      rt::DoEvents();
      rt::IdleUntil(rt::kNoDeadline);
    }
    rt::DoEvents();  // the pump goes on without the destroyed timer
  });
  EXPECT_EQ(form, nullptr);
}

}  // namespace
