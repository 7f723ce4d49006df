// Included first by every backend header: game and engine code reach the platform only through the
// engine's interfaces, so they must fail to build when they include a backend's header.
#pragma once

#ifndef PLINKETO_BACKEND_SIDE
#error "a backend header in game or engine code: use the engine's interfaces (engine/Services.h) instead"
#endif
