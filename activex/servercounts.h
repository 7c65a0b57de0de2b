#pragma once

#include <atomic>

// What DllCanUnloadNow answers from: live control objects and factory locks.
class TServerCounts
{
public:
    static void ObjectCreated() { ++s_objects; }
    static void ObjectDestroyed() { --s_objects; }
    static void Lock(bool lock) { lock ? ++s_locks : --s_locks; }
    static bool CanUnload() { return s_objects == 0 && s_locks == 0; }

private:
    static inline std::atomic<int> s_objects = 0;
    static inline std::atomic<int> s_locks = 0;
};
