// The process-wide ids of the objects that ask for one (trails among them).
#pragma once

// -1 before the first id.
extern int g_NextObjectId;

// The next object id: 0, 1, 2, ...
int NextObjectId();
