/*
 * Holds one process-wide script; a pointer handed out is borrowed and may not outlive the next
 * SetInputScript call.
 */
#include "platform/InputScript.h"

namespace platform {

namespace {

std::shared_ptr<InputScript>& Current() {
    static std::shared_ptr<InputScript> script;
    return script;
}

}  // namespace

void SetInputScript(std::shared_ptr<InputScript> script) { Current() = std::move(script); }

InputScript* CurrentInputScript() { return Current().get(); }

}  // namespace platform
