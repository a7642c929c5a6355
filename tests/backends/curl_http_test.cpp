/*
 * Runs CurlHttp against a real TLS server that lives in the test process and listens on the
 * loopback interface. A test starts a request, accepts it as a Connection, which does the
 * handshake and reads the request, then answers or hangs up and polls the transfer for its
 * outcome. The same self-signed certificate identifies the server and is given to the client as
 * the one to trust. Accept blocks the calling thread, so a transfer has to make progress without
 * being polled, and the test that must also run frames serves from a second thread.
 */
#include "backends/curl/curl_http.h"

#include <algorithm>
#include <array>
#include <memory>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/assets/asset_node.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "framework/container.h"
#include "framework/modules/network_manager.h"

namespace backends {
namespace {

using namespace std::string_literals;

/// A certificate for 127.0.0.1 that signs itself, and its key.
struct Certificate {
    Certificate() {
        // X.509 versions count from zero, so 2 means version 3, the one that allows the extension
        // added below.
        X509_set_version(x509.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
        // Valid from a minute ago, so that a small difference in clocks does not make it not yet
        // valid, until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
        X509_set_pubkey(x509.get(), key.get());
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which together with signing by its own key makes
        // the certificate self-signed.
        X509_set_issuer_name(x509.get(), name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, x509.get(), x509.get(), nullptr, nullptr, 0);
        // A client that connects to an IP address compares it with the address entries of this
        // extension, so the common name alone would not do.
        X509_EXTENSION* address =
            X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
        // The certificate takes a copy, so the extension is still ours to free.
        X509_add_ext(x509.get(), address, -1);
        X509_EXTENSION_free(address);
        // Comes last because the signature covers everything set above; a later change would
        // invalidate it.
        X509_sign(x509.get(), key.get(), EVP_sha256());
    }

    std::string Pem() const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_X509(text.get(), x509.get());
        char* bytes = nullptr;
        // The pointer leads into the BIO's own buffer, which has no terminating zero and goes away
        // with the BIO. The string is therefore built from pointer and size before the function
        // returns.
        const long size = BIO_get_mem_data(text.get(), &bytes);
        return {bytes, static_cast<std::size_t>(size)};
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), &X509_free};
};

/// One request that came in over TLS.
class Connection {
public:
    // Blocks through the handshake and one read of at most 2048 bytes, enough for the short
    // requests here. After a failed handshake or read the request stays empty, so a client that
    // rejects the certificate leaves a usable object behind.
    Connection(SSL_CTX* context, int socket) : _socket(socket), _tls(SSL_new(context), &SSL_free) {
        SSL_set_fd(_tls.get(), _socket);
        if (SSL_accept(_tls.get()) == 1) {
            std::array<char, 2048> bytes{};
            const int size = SSL_read(_tls.get(), bytes.data(), bytes.size());
            request.assign(bytes.data(), std::max(size, 0));
        }
    }
    // A copy would close the same socket a second time.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // The closing notice needs both the session and an open socket, so it is sent before the
        // close; the session itself is freed after this body. SSL_set_fd leaves the socket's
        // ownership with this class, hence the explicit close.
        SSL_shutdown(_tls.get());
        close(_socket);
    }

    void Answer(const std::string& answer) {
        EXPECT_EQ(SSL_write(_tls.get(), answer.data(), static_cast<int>(answer.size())),
                  static_cast<int>(answer.size()));
    }

    /// Whether the other side has hung up.
    bool IsClosed() {
        // The read waits until something happens on the connection. A byte that arrives is
        // consumed and means open, while zero or a negative result covers both an orderly end and
        // a broken connection.
        char byte = 0;
        return SSL_read(_tls.get(), &byte, 1) <= 0;
    }

    std::string request;

private:
    int _socket;
    std::unique_ptr<SSL, decltype(&SSL_free)> _tls;
};

/// An HTTPS server on the loopback interface that answers when the test says so.
class CurlHttpTest : public testing::Test {
protected:
    void SetUp() override {
        // Keeps a proxy set in the environment from taking the requests meant for the loopback
        // server.
        setenv("no_proxy", "127.0.0.1", 1);
        // Bounds the wait in accept to 20 seconds, so a request that never comes does not block
        // the test forever.
        const timeval patience{.tv_sec = 20};
        setsockopt(_server, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        // No port is given, so the system picks a free one at bind and test runs do not collide.
        // getsockname then writes it back into this structure, from where it goes into the
        // address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(_server, generic, size), 0);
        ASSERT_EQ(listen(_server, 1), 0);
        ASSERT_EQ(getsockname(_server, generic, &size), 0);
        _address = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        SSL_CTX_use_certificate(_tls.get(), _certificate.x509.get());
        SSL_CTX_use_PrivateKey(_tls.get(), _certificate.key.get());
    }

    void TearDown() override { close(_server); }

    /// Once the request has come in.
    std::unique_ptr<Connection> Accept() {
        return std::make_unique<Connection>(_tls.get(), accept(_server, nullptr, nullptr));
    }

    /// Whether a connection waits, or comes within a tenth of a second.
    bool IsCalled() {
        // A listening socket becomes readable when a connection is pending, so this notices a
        // caller without accepting it.
        pollfd waiting{.fd = _server, .events = POLLIN};
        return poll(&waiting, 1, 100) > 0;
    }

    static std::string ErrorOf(engine::HttpTransfer& transfer) {
        // Tries for at least 20 seconds in steps of a millisecond. The transfer is polled again
        // after the loop, so a finished one has to keep giving its result.
        for (int tries = 0; tries < 20'000 && !transfer.Poll(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return transfer.Poll().value().error;
    }

    // Declared before the client, whose initializer already calls Pem on it; members are
    // initialized in the order of declaration.
    Certificate _certificate;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _tls{SSL_CTX_new(TLS_server_method()),
                                                           &SSL_CTX_free};
    CurlHttp _http{"Glimtrail/9.8.7", _certificate.Pem()};
    int _server = socket(AF_INET, SOCK_STREAM, 0);
    /// Without its scheme.
    std::string _address;
};

TEST_F(CurlHttpTest, OnlyAGoodAnswerOverHttpsIsASuccess) {
    struct Case {
        std::string answer;
        bool succeeds;
    };
    // The second redirect leads back to this very server over plain HTTP. If the client followed
    // it, the new connection would be caught by IsCalled at the end of the round. The last case
    // hangs up without a response.
    for (const auto& [answer, succeeds] :
         {Case{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", true},
          {"HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n", false},
          {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", false},
          {"HTTP/1.1 302 Found\r\nLocation: http://" + _address + "/\r\n\r\n", false},
          {"", false}}) {
        SCOPED_TRACE(answer);
        const auto transfer = _http.Get("https://" + _address + "/");
        auto connection = Accept();
        // The line breaks on both sides make this match the whole header line and not just a part
        // of one.
        EXPECT_THAT(connection->request, testing::HasSubstr("\r\nUser-Agent: Glimtrail/9.8.7\r\n"));
        EXPECT_FALSE(transfer->Poll());
        connection->Answer(answer);
        // Hanging up ends the exchange for the answers that state no length, such as the
        // redirects, and for the one without a response.
        connection.reset();
        EXPECT_EQ(ErrorOf(*transfer).empty(), succeeds);
        EXPECT_FALSE(IsCalled());
    }

    // Both schemes must be refused before any connection is made. The HTTP address points at the
    // listening server, so an attempt would be seen.
    for (const std::string& address : {"file:///etc/passwd"s, "http://" + _address + "/"}) {
        EXPECT_NE(ErrorOf(*_http.Get(address)), "") << address;
        EXPECT_FALSE(IsCalled()) << address;
    }
    // Nor is a server trusted whose certificate no authority has signed.
    CurlHttp trusting("Glimtrail/9.8.7");
    const auto transfer = trusting.Get("https://" + _address + "/");
    // Lets the client see the certificate and then drops the connection at the end of the
    // statement.
    Accept();
    EXPECT_NE(ErrorOf(*transfer), "");
}

TEST_F(CurlHttpTest, AbandoningARequestHangsUp) {
    auto transfer = _http.Get("https://" + _address + "/");
    const auto connection = Accept();
    // No answer has been sent, so the transfer is still under way when it is destroyed. The
    // server's end stays open to observe the hang-up.
    transfer.reset();
    EXPECT_TRUE(connection->IsClosed());
}

TEST_F(CurlHttpTest, TheNetworkModuleAsksAgainUntilTheServerIsWell) {
    using namespace Tarnwick::Common::Modules;
    using Status = Networking::NetworkManager::InternetStatus;
    engine::Runtime runtime;
    runtime.Provide<engine::HttpBackend>(
        std::make_shared<CurlHttp>("Glimtrail/9.8.7", _certificate.Pem()));
    // Held by its reflected base, which provides the type that ReadFields needs to fill the fields
    // from JSON.
    engine::Typed& module =
        engine::Scene::Current().CreateObject("Network").AddComponent<Networking::NetworkManager>();
    // Put together at run time because the port is known only after SetUp.
    const engine::JsonDocument settings(
        "settings", R"({"timeout": 20, "endpoint": "https://)" + _address + "/\"}");
    settings.Root().ReadFields(module.GetType(), &module);

    // Accept blocks, so it runs beside the loop that drives the frames. Each connection is a
    // temporary that closes after its answer, which makes the module connect anew for the second
    // one. The thread is joined when the test's scope ends.
    const std::jthread server([this] {
        for (const std::string status : {"503 Busy", "200 OK"}) {
            const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n";
            Accept()->Answer(answer);
        }
    });
    const auto network = All().Resolve<Networking::CNetworkManager>();
    network->UpdateConnectionStatus.Execute();
    // Leaves at the first status other than None. The 503 therefore must not settle the status: a
    // module that reported it as final would end the loop early and fail the check for Connected.
    while (network->InternetStatus.Value() == Status::None) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runtime.Frame(0.001f);
    }
    EXPECT_EQ(network->InternetStatus.Value(), Status::Connected);
}

} // namespace
} // namespace backends
