// The Documents tab's routines that the item editor calls (media/Documents.cpp).
#pragma once

class qelmar_Window;

namespace documents {

// Empties the document list, hides its delete button and forgets the chosen
// document.
void ClearDocumentsList(qelmar_Window& w);

} // namespace documents
