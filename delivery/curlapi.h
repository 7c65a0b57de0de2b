#pragma once

#include <QString>

#include <curl/curl.h>

// libcurl, loaded the first time a transfer needs it instead of being linked.
// Linked, libcurl and the two dozen libraries it brings (TLS, Kerberos, LDAP,
// SSH and more) would be loaded and bound at every start of every program,
// which takes longer than the rest of the viewer's start-up, for the few forms
// that send or fetch anything.
class TCurl
{
public:
    // The library, or nullptr when it cannot be loaded; Error() then says why.
    static const TCurl *Get();
    static QString Error();

    decltype(&::curl_global_init) GlobalInit = nullptr;
    decltype(&::curl_easy_init) EasyInit = nullptr;
    decltype(&::curl_easy_setopt) EasySetOpt = nullptr;
    decltype(&::curl_easy_getinfo) EasyGetInfo = nullptr;
    decltype(&::curl_easy_perform) EasyPerform = nullptr;
    decltype(&::curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&::curl_easy_strerror) EasyStrError = nullptr;
    decltype(&::curl_multi_init) MultiInit = nullptr;
    decltype(&::curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&::curl_multi_perform) MultiPerform = nullptr;
    decltype(&::curl_multi_poll) MultiPoll = nullptr;
    decltype(&::curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&::curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&::curl_multi_cleanup) MultiCleanup = nullptr;
};
