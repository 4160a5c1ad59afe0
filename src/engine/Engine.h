#pragma once

// What nearly every behaviour needs.
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Widgets.h"
