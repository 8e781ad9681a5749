#pragma once

namespace fd {

/// Mounts the browser's lasting storage (IndexedDB) at `folder` and starts reading what an
/// earlier visit left there; nothing in the folder may be opened before `BrowserStorageReady`.
void MountBrowserStorage(const char* folder);

/// Whether the read started by `MountBrowserStorage` has finished, with or without success.
bool BrowserStorageReady();

/// Starts copying the mounted folder into the browser's lasting storage. A copy asked for while
/// one runs follows it, so the last change is always copied.
void SyncBrowserStorage();

}  // namespace fd
