#pragma once

#include "engine/scene/Service.h"

namespace engine {

/// The app's side of the services: stepping the systems among them, and ending them all.
class Services {
public:
    static void Run(void (System::*step)());
    static void DestroyAll();
};

} // namespace engine
