#pragma once

#include <string>

#include "engine/services/http.h"

namespace backends {

/// HTTPS only, redirects included, each request on a thread of its own. It outlives its
/// transfers.
class CurlHttp : public engine::HttpBackend {
public:
    /// `userAgent` names the program and its version, as public web sites ask ("Glimtrail/1.0.0").
    /// `authorities` is PEM text of the certificate authorities to trust in place of the system's;
    /// empty for the system's.
    explicit CurlHttp(std::string userAgent, std::string authorities = {})
        : _userAgent(std::move(userAgent)), _authorities(std::move(authorities)) {}
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;
    ~CurlHttp() override;

    std::unique_ptr<engine::HttpTransfer> Get(const std::string& address) override;

private:
    std::string _userAgent;
    std::string _authorities;
    bool _initialized = false;
};

} // namespace backends
