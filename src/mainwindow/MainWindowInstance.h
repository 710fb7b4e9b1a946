// The main window's one instance, for callers that need nothing else of it.
#pragma once

class qelmar_Window;

// The open main window, or a new one, built and shown.
qelmar_Window* GetMainWindowInstance();
