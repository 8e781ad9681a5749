#pragma once

#include <memory>
#include <string>

namespace fd {

/// The persistent key-value store of 32-bit integers and texts that outlives scenes and runs.
/// A key holds the type it was last written with; a read of the other type gives the default, as
/// if the key were absent, and a write of the other type replaces value and type alike.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    /// The integer stored under `key`, 0 when the key was never written (or holds a text).
    virtual int ReadInt(const std::string& key) = 0;
    /// Stores an integer; it is durable before the call returns (where the backend can be).
    virtual void WriteInt(const std::string& key, int value) = 0;
    /// The text stored under `key`, empty when the key was never written (or holds an integer).
    virtual std::string ReadString(const std::string& key) = 0;
    /// Stores a text; it is durable before the call returns (where the backend can be).
    virtual void WriteString(const std::string& key, const std::string& value) = 0;
    /// Whether `key` has ever been written, with either type.
    virtual bool Contains(const std::string& key) = 0;
};

/// The log line for a write that changes the type a key holds.
std::string TypeChangeNote(const std::string& key, bool now_integer);

/// The store the whole game uses. One of the few globals: it outlives every scene.
SettingsStore& Settings();

/// Replaces the global store (the program installs the SQLite one, tests an in-memory one).
/// Returns the previous store.
std::unique_ptr<SettingsStore> InstallSettings(std::unique_ptr<SettingsStore> store);

}  // namespace fd
