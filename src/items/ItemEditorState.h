// What the item editor keeps between events. The main window owns one
// (qelmar_Window::ItemEditor()), so it lives and goes with the window.
#pragma once

#include <QString>

#include "items/LoadedItem.h"

struct ItemEditorState {
  // The stored item the General tab shows, and what each field was given.
  LoadedItem::Record Loaded;
  // The Images row ID (decimal text) of the default picture of the item in the
  // editor, or empty. Set when an item is loaded from the inventory list; the
  // images tab empties it with its page.
  QString DefaultImageID;
};
