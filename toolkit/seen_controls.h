#pragma once

#include <vector>

#include "platform/accessible_control.h"
#include "toolkit/contract_names.h"

namespace toolkit {

class TForm;

// The controls of `form` that a user can see now and that have a role, in tab order within each
// parent: what lies in a frame under another (a lower frame of a stack) or inside a hidden
// control is left out. Radio buttons of one parent form one group.
std::vector<AccessibleControl> describeSeenControls(const TForm& form);

}  // namespace toolkit
