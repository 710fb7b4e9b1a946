// The Images tab's gallery (media/ImageGallery.cpp, media/ImageEditing.cpp),
// and what its routines and its event handlers share.
#pragma once

#include <QString>

class qelmar_Window;
namespace toolkit {
class ListBox;
class RecordSet;
}

namespace gallery {

// The thumbnail strip of the item's pictures, in the order added, with the
// pictures' bytes kept in the window's PicturesState.
void LoadItemThumbnails(qelmar_Window& w, toolkit::ListBox* thumbs, const QString& itemID);
// The item's default picture in the form, the preview and the General tab.
void GetDefaultImage(qelmar_Window& w);
// Empties the tab and hides the strip.
void ClearImagePage(qelmar_Window& w);
// Deletes the shown picture after confirmation (and the item's default when
// it was that one), then shows the strip and the default picture again.
void DeleteImage(qelmar_Window& w);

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
