#pragma once

// Keystrokes queued to run after the current handler returns, as if the user
// had pressed them: they go to whatever holds the focus at that time.
namespace keys {

void QueueTab();

} // namespace keys
