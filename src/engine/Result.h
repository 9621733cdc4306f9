// Results of the engine's set-up steps: 0 for success, a negative code for failure.
#pragma once

#include <cstdint>

using HRESULT = int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

constexpr bool FAILED(HRESULT result) { return result < 0; }
