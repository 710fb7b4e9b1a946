// The item editor's panes taken together.
#pragma once

class qelmar_Window;

namespace ItemPanes {

// Empties every pane of the item editor: the General tab first, then the
// insurance and appraisal boxes, the maintenance and warranty lists, the
// images tab and the documents list.
void Clear(qelmar_Window& w);

} // namespace ItemPanes
