// State of the item editor that lives outside the main window.
#pragma once

#include <QString>

// The Images row ID (decimal text) of the default picture of the item in the
// editor, or empty. Set when an item is loaded from the inventory list; the
// images tab empties it with its page.
inline QString gDefaultImageID;
