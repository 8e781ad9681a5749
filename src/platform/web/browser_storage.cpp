/*
 * Keeps a folder of Emscripten's in-memory file system in step with IndexedDB through IDBFS.
 * Mounting starts a read into memory and syncing starts a copy back; both end in callbacks after
 * the C++ call has returned, so callers poll BrowserStorageReady. Flags on the page's state object
 * keep two copies from running at once.
 */
#include "platform/web/browser_storage.h"

#include <emscripten.h>

// The state lives on the page (Module.facedownStorage) so that a test driving the page can see
// when the last copy has reached IndexedDB.

// clang-format off
EM_JS(void, fd_mount_browser_storage, (const char* folder), {
    var path = UTF8ToString(folder);
    var state = {ready: false, busy: false, again: false, saved: 0, failed: 0};
    Module.facedownStorage = state;
    try {
        FS.mkdir(path);
    } catch (e) {
        // already there
    }
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        if (error)
            console.warn("storage: could not read what was saved: " + error);
        // Set after a failed read too, so that a caller waiting for it is not held up forever.
        state.ready = true;
    });
});

// Also 0 before anything has been mounted.
EM_JS(int, fd_browser_storage_ready, (), {
    return Module.facedownStorage && Module.facedownStorage.ready ? 1 : 0;
});

EM_JS(void, fd_sync_browser_storage, (), {
    var state = Module.facedownStorage;
    if (!state || !state.ready)
        return;
    if (state.busy) {
        // Requests made during a copy merge: three of them lead to one more copy, not three.
        state.again = true;
        return;
    }
    state.busy = true;
    var copy = function() {
        FS.syncfs(false, function(error) {
            if (error) {
                state.failed++;
                console.warn("storage: could not save: " + error);
            }
            // busy stays set across the follow-up copy, and saved rises once, when no further copy
            // is wanted.
            if (state.again) {
                state.again = false;
                copy();
                return;
            }
            state.busy = false;
            state.saved++;
        });
    };
    copy();
});
// clang-format on

namespace fd {

void MountBrowserStorage(const char* folder) {
    fd_mount_browser_storage(folder);
}

bool BrowserStorageReady() {
    return fd_browser_storage_ready() != 0;
}

void SyncBrowserStorage() {
    fd_sync_browser_storage();
}

}  // namespace fd
