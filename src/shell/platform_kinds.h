#pragma once

#include <QtGlobal>

// The implementations of Platform, one per window system (platform_*.cpp);
// only platform.cpp chooses among them.
namespace vielnis {

class Platform;

const Platform &x11Platform();
const Platform &waylandPlatform();
const Platform &windowsPlatform();
#ifdef Q_OS_WASM
const Platform &browserPlatform(); // platform_wasm.cpp, built only for the browser
#endif

} // namespace vielnis
