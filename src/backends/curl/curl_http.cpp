/*
 * Runs each HTTPS request on a thread of its own, with its own pair of libcurl handles. The
 * constructor sets the options and starts the thread, which drives the transfer, stores an error
 * text if it fails and then raises a flag that Poll reads without blocking. Destruction raises a
 * second flag, wakes the thread and joins it.
 */
#include "backends/curl/curl_http.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include <curl/curl.h>

namespace backends {
namespace {

constexpr long MostRedirects = 8;
constexpr int LongestPollMilliseconds = 1000;

// Claims the whole chunk as consumed; libcurl takes a smaller count for a write error and fails
// the transfer.
std::size_t DropBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

class CurlTransfer final : public engine::HttpTransfer {
public:
    CurlTransfer(const std::string& address, const std::string& userAgent,
                 const std::string& authorities) {
        if (!_multi || !_easy) {
            throw std::runtime_error("libcurl could not begin a request");
        }
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        // Nothing that the device asks or is told travels in the clear.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
        if (!authorities.empty()) {
            // CURL_BLOB_COPY gives libcurl its own copy, so neither the blob nor the string has to
            // last beyond this call.
            curl_blob blob{const_cast<char*>(authorities.data()), authorities.size(),
                           CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        }
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
        // Turns an HTTP status of 400 or above into a failed transfer, so a 404 ends with an error
        // text.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &DropBody);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Abandoning a request must not wait for a name server that does not answer.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Started last: from here on the thread uses the handles, and a throw further up leaves no
        // thread to join.
        _thread = std::thread([this] { Run(); });
    }
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    ~CurlTransfer() override {
        // Set before the wakeup, or the thread could wake, find the flag still down and go back to
        // polling. The join then has to precede the release of the handles, which the thread uses
        // to its end.
        _abandoned = true;
        curl_multi_wakeup(_multi.get());
        _thread.join();
    }

    std::optional<engine::HttpResult> Poll() override {
        // The result is read only once the atomic flag is up, and the thread raises it after its
        // last write, so no lock is needed.
        return _done ? std::optional(_result) : std::nullopt;
    }

private:
    void Run() {
        CURLM* multi = _multi.get();
        CURLMcode status = curl_multi_add_handle(multi, _easy.get());
        int running = 1;
        while (status == CURLM_OK && running > 0 && !_abandoned) {
            status = curl_multi_perform(multi, &running);
            if (status == CURLM_OK && running > 0) {
                status = curl_multi_poll(multi, nullptr, 0, LongestPollMilliseconds, nullptr);
            }
        }

        int queued = 0;
        // There is no message when the loop stopped on a multi error or was abandoned. The message
        // must be read before the handle is removed below, since it does not survive that.
        const CURLMsg* end = curl_multi_info_read(multi, &queued);
        if (end == nullptr) {
            _result.error = curl_multi_strerror(status);
        } else if (end->data.result != CURLE_OK) {
            _result.error = curl_easy_strerror(end->data.result);
        }
        curl_multi_remove_handle(multi, _easy.get());
        _done = true;
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), &curl_easy_cleanup};
    /// The thread's own until `_done`.
    engine::HttpResult _result;
    std::atomic<bool> _done = false;
    std::atomic<bool> _abandoned = false;
    std::thread _thread;
};

} // namespace

CurlHttp::~CurlHttp() {
    if (_initialized) {
        curl_global_cleanup();
    }
}

std::unique_ptr<engine::HttpTransfer> CurlHttp::Get(const std::string& address) {
    // Most runs never make a request, and need not pay for setting up TLS.
    _initialized = _initialized || curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return std::make_unique<CurlTransfer>(address, _userAgent, _authorities);
}

} // namespace backends
