#pragma once

namespace Implementations::SupportsUI {

/// Raised on the event bus when the support upgrade popup closes.
struct SupportCardUpgradeClosedEvent {};

}  // namespace Implementations::SupportsUI
