#include "mainwindow/qelmar_Window.h"
