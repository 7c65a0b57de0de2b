/*
 * Loads libcurl by name at first use, resolves each function TCurl exposes and runs the library's
 * global initialisation once. The outcome, the function table or the first error met, is kept in a
 * function-local static, so every later Get and Error see the same result and a failed load is not
 * retried. Get is null whenever Error holds text.
 */
#include "delivery/curlapi.h"

#include <QLibrary>

#include <memory>

namespace {

struct TLoaded
{
    std::unique_ptr<TCurl> api;
    QString error;
};

// Only the first missing function is reported; the rest are still resolved.
template<typename Function>
void Resolve(QLibrary &library, const char *name, Function &target, QString &error)
{
    target = reinterpret_cast<Function>(library.resolve(name));
    if (!target && error.isEmpty())
        error = QStringLiteral("libcurl has no function %1").arg(QString::fromLatin1(name));
}

// Loaded once and never unloaded: handles and callbacks may outlive any one
// transfer's caller.
TLoaded Load()
{
    TLoaded loaded;
    // The version number picks libcurl.so.4 on Unix-like systems.
    static QLibrary library(QStringLiteral("curl"), 4);
    if (!library.load()) {
        loaded.error = QStringLiteral("libcurl could not be loaded: %1").arg(library.errorString());
        return loaded;
    }
    auto api = std::make_unique<TCurl>();
    QString &error = loaded.error;
    Resolve(library, "curl_global_init", api->GlobalInit, error);
    Resolve(library, "curl_easy_init", api->EasyInit, error);
    Resolve(library, "curl_easy_setopt", api->EasySetOpt, error);
    Resolve(library, "curl_easy_getinfo", api->EasyGetInfo, error);
    Resolve(library, "curl_easy_perform", api->EasyPerform, error);
    Resolve(library, "curl_easy_cleanup", api->EasyCleanup, error);
    Resolve(library, "curl_easy_strerror", api->EasyStrError, error);
    Resolve(library, "curl_multi_init", api->MultiInit, error);
    Resolve(library, "curl_multi_add_handle", api->MultiAddHandle, error);
    Resolve(library, "curl_multi_perform", api->MultiPerform, error);
    Resolve(library, "curl_multi_poll", api->MultiPoll, error);
    Resolve(library, "curl_multi_info_read", api->MultiInfoRead, error);
    Resolve(library, "curl_multi_remove_handle", api->MultiRemoveHandle, error);
    Resolve(library, "curl_multi_cleanup", api->MultiCleanup, error);
    if (!error.isEmpty())
        return loaded;
    // Once, before any handle exists, as libcurl asks of its users.
    if (api->GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = QStringLiteral("libcurl could not be initialised");
        return loaded;
    }
    loaded.api = std::move(api);
    return loaded;
}

const TLoaded &Loaded()
{
    // Initialised once even when threads race to it, as C++ guarantees for function-local statics.
    static const TLoaded loaded = Load();
    return loaded;
}

} // namespace

const TCurl *TCurl::Get()
{
    return Loaded().api.get();
}

QString TCurl::Error()
{
    return Loaded().error;
}
