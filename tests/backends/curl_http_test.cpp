#include "backends/curl/curl_http.h"

#include <array>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/assets/asset_node.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "framework/container.h"
#include "framework/modules/network_manager.h"

namespace backends {
namespace {

/// A server on the loopback interface that answers when the test says so.
class CurlHttpTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        const timeval patience{.tv_sec = 20};
        setsockopt(_server, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(_server, generic, size), 0);
        ASSERT_EQ(listen(_server, 1), 0);
        ASSERT_EQ(getsockname(_server, generic, &size), 0);
        _address = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    void TearDown() override { close(_server); }

    /// Returns the connection, once the request has come in.
    int Accept() {
        const int connection = accept(_server, nullptr, nullptr);
        std::array<char, 1024> request{};
        EXPECT_GT(read(connection, request.data(), request.size()), 0);
        return connection;
    }

    static std::string ErrorOf(engine::HttpTransfer& transfer) {
        for (int tries = 0; tries < 20'000 && !transfer.Poll(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return transfer.Poll().value().error;
    }

    CurlHttp _http;
    int _server = socket(AF_INET, SOCK_STREAM, 0);
    std::string _address;
};

TEST_F(CurlHttpTest, OnlyAGoodAnswerIsASuccess) {
    struct Case {
        std::string answer;
        bool succeeds;
    };
    for (const auto& [answer, succeeds] :
         {Case{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", true},
          {"HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n", false},
          {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", false},
          {"", false}}) {
        SCOPED_TRACE(answer);
        const auto transfer = _http.Get(_address);
        const int connection = Accept();
        EXPECT_FALSE(transfer->Poll());
        EXPECT_EQ(write(connection, answer.data(), answer.size()), answer.size());
        close(connection);
        EXPECT_EQ(ErrorOf(*transfer).empty(), succeeds);
    }
    EXPECT_NE(ErrorOf(*_http.Get("file:///etc/passwd")), "");
}

TEST_F(CurlHttpTest, AbandoningARequestHangsUp) {
    auto transfer = _http.Get(_address);
    const int connection = Accept();
    transfer.reset();
    char byte = 0;
    EXPECT_EQ(read(connection, &byte, 1), 0);
    close(connection);
}

TEST_F(CurlHttpTest, TheNetworkModuleAsksAgainUntilTheServerIsWell) {
    using namespace Tarnwick::Common::Modules;
    using Status = Networking::NetworkManager::InternetStatus;
    engine::Runtime runtime;
    runtime.Provide<engine::HttpBackend>(std::make_shared<CurlHttp>());
    engine::Typed& module =
        engine::Scene::Current().CreateObject("Network").AddComponent<Networking::NetworkManager>();
    const engine::JsonDocument settings("settings",
                                        R"({"timeout": 20, "endpoint": ")" + _address + "\"}");
    settings.Root().ReadFields(module.GetType(), &module);

    const std::jthread server([this] {
        for (const std::string status : {"503 Busy", "200 OK"}) {
            const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n";
            const int connection = Accept();
            EXPECT_EQ(write(connection, answer.data(), answer.size()), answer.size());
            close(connection);
        }
    });
    const auto network = All().Resolve<Networking::CNetworkManager>();
    network->UpdateConnectionStatus.Execute();
    while (network->InternetStatus.Value() == Status::None) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runtime.Frame(0.001f);
    }
    EXPECT_EQ(network->InternetStatus.Value(), Status::Connected);
}

} // namespace
} // namespace backends
