// Scene objects named as a teacher names them, in the program's language:
// "点 A1", "线段 AB", "面 3" (see ObjectName in GameApi.h).
#pragma once

#include <QString>
#include <vector>

#include "GameApi.h"

QString ObjectCaption(const ObjectName& name);
// The names one after another: "点 A、点 B".
QString ObjectCaptions(const std::vector<ObjectName>& names);
