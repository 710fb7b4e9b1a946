// The contact form's routines that the contacts pane's handlers call
// (contacts/ContactForm.cpp, contacts/ContactCompany.cpp).
#pragma once

class qelmar_Window;

namespace ContactForm {

// Shows the contact of that row of lbContacts: its fields, group, company
// and picture. A contact that cannot be read leaves the form empty, with
// nothing to save.
void LoadContact(qelmar_Window& w, int row);
// Enables or disables the form's Save button.
void SetContactSaveEnabled(qelmar_Window& w, bool enabled);
// Shows the name and address of the company the contact is linked to
// (EntityLocationID_String).
void GetCompanyInfo(qelmar_Window& w);

} // namespace ContactForm
