// The General tab's routines that the item selection calls
// (items/GeneralTab.cpp, items/ItemPopups.cpp).
#pragma once

class qelmar_Window;
namespace toolkit {
class ListBox;
}

namespace GeneralTab {

// Fills the tab from the chosen row of the inventory list: the item's ID
// (ItemRecordID_String) and its default picture's ID from the row, every field
// from the item's stored row (the row's cells when it cannot be read).
void LoadItemFields(qelmar_Window& w, toolkit::ListBox* list);
// Empties the tab and forgets the item it showed.
void ClearItemFields(qelmar_Window& w);
// The pick lists show the values of the chosen row of the inventory list.
void Set_PM_Choices_InventorySelection(qelmar_Window& w, toolkit::ListBox* list);

} // namespace GeneralTab
