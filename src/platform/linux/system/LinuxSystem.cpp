/*
 * Answers questions about the desktop through SDL and the compiler's target, and writes the game's
 * lines to the standard streams.
 */
#include "platform/linux/system/LinuxSystem.h"

#include "platform/net/WebAddress.h"

#include <SDL.h>

#include <cstdio>

namespace brisfolk {

std::string LinuxSystem::language() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    const std::string code = preferred && preferred->language ? preferred->language : "";
    // Only the first preferred locale counts. "de" is returned as it is, while a longer code such
    // as "fil", or none, gives "en".
    return code.size() == 2 ? code : "en";
}

std::string LinuxSystem::cpuArchitecture() const {
#if defined(__arm__) || defined(__aarch64__)
    return "ARM";
#else
    return "x86";
#endif
}

void LinuxSystem::keepAwake() {
    SDL_DisableScreenSaver();
}

bool LinuxSystem::openLink(const std::string& url) {
    // SDL hands the address to xdg-open as one argument; no shell reads it.
    return isWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

void LinuxSystem::trace(const std::string& line) {
    if (!debugger)
        return;
    std::puts(line.c_str());
    // Into a pipe or a file, stdout is buffered in blocks, and a crash would lose the last lines.
    std::fflush(stdout);
}

void LinuxSystem::warn(const std::string& line) {
    std::fprintf(stderr, "brisfolk: %s\n", line.c_str());
}

} // namespace brisfolk
