#pragma once

// The rows of the Edit panel for the selected ball, cup or obstacle, if any.
void SetupSelectionPanel();
