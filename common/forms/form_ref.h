#pragma once
// A form that loads on first use and unloads explicitly, as the system's forms do:
// P.FormSakuz() creates the form (running its Form_Load) the first time it is asked for;
// P.FormSakuz.Unload() runs its Form_Unload (which may refuse) and ends it.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

namespace common {

template <class T>
class FormRef {
 public:
  using Factory = std::function<T*()>;

  void SetFactory(Factory f) { factory_ = std::move(f); }

  T& operator()() {
    if (!form_) Load();
    return *form_;
  }
  T* get() const { return form_.data(); }
  bool Loaded() const { return !form_.isNull(); }

  // A form made elsewhere (the main window, made by the start-up) becomes the loaded instance.
  void Adopt(T* form) { form_ = form; }

  // Runs the form's Form_Unload; returns false when the form refused to close.
  bool Unload() {
    if (!form_) return true;
    if constexpr (requires(T& t, bool& c) { t.Form_Unload(c); }) {
      bool cancel = false;
      form_->Form_Unload(cancel);
      if (cancel) return false;
    }
    T* f = form_.data();
    form_ = nullptr;
    f->hide();
    f->deleteLater();
    return true;
  }

 private:
  void Load() {
    form_ = factory_ ? factory_() : nullptr;
    if (!form_) {
      if constexpr (std::is_default_constructible_v<T>) form_ = new T();
    }
    if constexpr (requires(T& t) { t.Form_Load(); }) form_->Form_Load();
  }

  Factory factory_;
  QPointer<T> form_;
};

}  // namespace common
