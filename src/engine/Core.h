#pragma once

// What nearly every class of the game needs from the engine.

#include "engine/assets/Assets.h"
#include "engine/assets/Schema.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Boxed.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Signal.h"
#include "engine/system/Enum.h"
#include "engine/system/Frame.h"
#include "engine/system/Log.h"
#include "engine/system/OrderedMap.h"
#include "engine/system/Random.h"
#include "engine/system/Strings.h"
#include "engine/system/Time.h"
