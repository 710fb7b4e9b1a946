// Precompiled header: the Qt headers nearly every file uses.
#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
