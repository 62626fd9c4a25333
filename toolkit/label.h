#pragma once

#include "toolkit/contract_names.h"
#include "toolkit/control.h"

namespace toolkit {

// A line of text drawn on its parent. It sizes itself to its text; a transparent label paints
// only its glyphs.
class TLabel : public TControl {
 public:
  explicit TLabel(std::string name);

  bool transparent() const { return transparent_; }
  void setTransparent(bool on);
  void paint(Canvas& canvas) override;
  std::optional<AccessibleRole> accessibleRole() const override {
    if (caption().empty()) return std::nullopt;
    return AccessibleRole::Text;
  }

 protected:
  void fontChanged() override { adjustSize(); }
  void captionChanged() override { adjustSize(); }

 private:
  void adjustSize();
  bool transparent_ = false;
  Color color_ = clBtnFace;
};

}  // namespace toolkit
