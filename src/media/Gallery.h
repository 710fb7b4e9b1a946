// What the Images tab's methods and its event handlers share.
#pragma once

#include <QString>

class qelmar_Window;
namespace toolkit {
class ListBox;
class RecordSet;
}

namespace gallery {

// A thumbnail's cell: 100 x 100.
inline constexpr int kThumbSize = 100;

// Makes the strip 16 pixels narrower than the item editor's tab panel.
void FitStripToTabs(qelmar_Window& w, toolkit::ListBox* thumbs);

// The select of one picture by its bound ID, with the columns the form shows.
extern const QString kPictureColumns;
// Fills the picture form (name, notes, file name), the shown picture's ID and
// its picture (PicturesState) from such a select standing on its row.
void ShowInForm(qelmar_Window& w, const toolkit::RecordSet& rs);

} // namespace gallery
