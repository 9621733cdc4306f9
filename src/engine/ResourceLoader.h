// The engine layer that turns image files into textures and reads animation descriptions.
#pragma once

#include "engine/GraphicsDevice.h"

class ResourceLoader : public GraphicsDevice {};
