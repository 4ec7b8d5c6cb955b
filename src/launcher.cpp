// The Linux executable: begins fontconfig's set-up, then loads the program
// proper, a shared library linking Qt, and runs it.
//
// Fontconfig reads its configuration (dozens of XML files) the first time any
// font is asked for, the largest single step of start-up; and before a
// program linking Qt runs its first line, the dynamic loader has bound every
// symbol of Qt's libraries, the second largest. This launcher links neither
// Qt nor anything of the handbook, so its set-up thread starts at once and
// runs while the loader binds Qt's symbols for the program.
//
// It links only the C library, and loads fontconfig itself: every library
// loaded with the executable is searched first for every symbol the loader
// binds later, and Qt's libraries bind tens of thousands.
//
// Built twice: as the program (VIELNIS_PROGRAM_LIBRARY libvielnis.so) and as
// the start-up benchmark's handbook.

#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <initializer_list>
#include <pthread.h>
#include <unistd.h>

namespace {

pthread_t fontSetUp;
bool fontSetUpRunning = false;

void *setUpFonts(void *init) {
    reinterpret_cast<int (*)()>(init)();
    return nullptr;
}

void startFontSetUp() {
    void *fontconfig = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    void *init = fontconfig ? dlsym(fontconfig, "FcInit") : nullptr;
    if (init)
        fontSetUpRunning = pthread_create(&fontSetUp, nullptr, setUpFonts, init) == 0;
}

void awaitFontSetUp() {
    if (fontSetUpRunning)
        pthread_join(fontSetUp, nullptr);
    fontSetUpRunning = false;
}

// Loads the program from the folder `below` (empty, or ending in a slash)
// under the given folder (its first length characters, ending in a slash), if
// it is there.
void *loadFrom(const char *folder, std::size_t length, const char *below) {
    char path[PATH_MAX];
    if (std::snprintf(path, sizeof path, "%.*s%s%s", int(length), folder, below,
                      VIELNIS_PROGRAM_LIBRARY) >= int(sizeof path) ||
        access(path, R_OK) != 0)
        return nullptr;
    void *program = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    if (!program)
        std::fprintf(stderr, "%s\n", dlerror());
    return program;
}

// The program beside this executable (in the build folder), else where it is
// installed, VIELNIS_PROGRAM_FOLDER from the executable's folder (from bin/
// to lib/vielnis/, whatever the prefix).
void *loadProgram() {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        self[length] = '\0';
        if (const char *slash = std::strrchr(self, '/')) {
            const std::size_t folder = std::size_t(slash - self + 1);
            for (const char *below : {"", VIELNIS_PROGRAM_FOLDER "/"})
                if (void *program = loadFrom(self, folder, below))
                    return program;
        }
    }
    std::fprintf(stderr, "%s not found\n", VIELNIS_PROGRAM_LIBRARY);
    return nullptr;
}

} // namespace

int main(int argc, char *argv[]) {
    startFontSetUp();
    void *program = loadProgram();
    using Run = int (*)(int, char **, void (*)());
    const auto run = program ? reinterpret_cast<Run>(dlsym(program, "vielnisRun")) : nullptr;
    const int code = run ? run(argc, argv, awaitFontSetUp) : 127;
    // A program that ends before it needs a font still lets the set-up end.
    awaitFontSetUp();
    return code;
}
