#pragma once

#include <vector>

#include "platform/accessible_control.h"
#include "toolkit/contract_names.h"

namespace toolkit {

class TForm;

// The controls of `form` that a user can see now and that have a role, in the order a reader
// takes them: within each parent the windowed controls in tab order, each followed by what it
// holds, then the others in reading order (reading_order.h). What lies in a frame under another
// (a lower frame of a stack) or inside a hidden control is left out. Radio buttons of one parent
// form one group, numbered by the parent; each control keeps its serial as its id.
std::vector<AccessibleControl> describeSeenControls(const TForm& form);

}  // namespace toolkit
