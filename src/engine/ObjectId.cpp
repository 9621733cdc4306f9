#include "engine/ObjectId.h"

int g_NextObjectId = -1;

int NextObjectId() {
    // Wraps round rather than overflowing after 2^31 ids.
    g_NextObjectId = static_cast<int>(static_cast<unsigned int>(g_NextObjectId) + 1u);
    return g_NextObjectId;
}
