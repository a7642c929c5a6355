#pragma once

#include "engine/services/http.h"

namespace backends {

/// HTTP and HTTPS, each request on a thread of its own. It outlives its transfers.
class CurlHttp : public engine::HttpBackend {
public:
    CurlHttp() = default;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;
    ~CurlHttp() override;

    std::unique_ptr<engine::HttpTransfer> Get(const std::string& address) override;

private:
    bool _initialized = false;
};

} // namespace backends
