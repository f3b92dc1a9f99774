#pragma once

// The core of the engine, which nearly every component uses.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Resettable.h"
#include "engine/base/Time.h"
#include "engine/scene/App.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Service.h"
#include "engine/tween/Tween.h"
