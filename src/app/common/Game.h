// Wiring of the game into an engine: every screen template, and what the first frame shows.
#pragma once

#include "Settings.h"
#include "engine/Engine.h"

namespace plk {

// Registers every template; those that carry configuration take it from `settings`.
void RegisterTemplates(Templates& templates, const Settings& settings);
// Creates the long-lived components and opens the first screen. Booting again in the same run
// (after Scene::DestroyScreens) leaves the long-lived components of the first boot in place.
void Boot(Engine& engine, const Settings& settings);
// The long-lived components with the progress loaded and the catalogue built, as start-up leaves
// them, but no screen: for tools and tests that open one screen on its own.
void PrepareWithoutScreens(Engine& engine, const Settings& settings);

}  // namespace plk
