#pragma once
// A minimal HTTPS stand-in on 127.0.0.1 for what the League client simulator cannot do: close a
// kept-alive connection at the moment a request arrives on it (as a server whose idle time-out
// runs out just then does), drop a fresh connection without answering, or speak plain text to a
// TLS client. Connections are served one at a time, which is all a single client needs.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>

#include "self_signed_certificate.h"

namespace dravolin::testing {

class ClosingTlsServer {
public:
    enum class Mode {
        CloseReused,  // answer a connection's first request, reset it when a second one arrives
        CloseAll,     // read each request and reset the connection without an answer
        PlainText,    // no TLS at all: an HTTP answer in plain text, which no TLS client accepts
    };

    ClosingTlsServer(Mode mode, std::string answer) : mode_(mode), answer_(std::move(answer)) {
        auto identity = lcu_sim::make_self_signed_certificate();
        if (!identity) throw std::runtime_error(identity.error());
        context_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(context_, identity->certificate.get());
        SSL_CTX_use_PrivateKey(context_, identity->key.get());

        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            throw std::runtime_error("could not listen");
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    ~ClosingTlsServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
        SSL_CTX_free(context_);
    }
    ClosingTlsServer(const ClosingTlsServer&) = delete;
    ClosingTlsServer& operator=(const ClosingTlsServer&) = delete;

    std::uint16_t port() const { return port_; }
    int connections() const { return connections_; }
    int requests() const { return requests_; }

    // "HTTP/1.1 200 OK" with `body` as JSON, kept alive.
    static std::string json_answer(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

private:
    // Closing with a zero linger time sends a reset at once, as a server that has already given up
    // on the connection does.
    static void reset(int fd) {
        linger option{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &option, sizeof option);
        ::close(fd);
    }

    // Reads one request head; false when the peer closed.
    static bool read_request(SSL* tls) {
        std::string received;
        char buffer[4096];
        while (received.find("\r\n\r\n") == std::string::npos) {
            const int got = SSL_read(tls, buffer, sizeof buffer);
            if (got <= 0) return false;
            received.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    void serve() {
        while (!stopping_) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) return;
            ++connections_;
            if (mode_ == Mode::PlainText) {
                char buffer[4096];
                (void)::read(fd, buffer, sizeof buffer);  // the TLS client's hello
                (void)::write(fd, answer_.data(), answer_.size());
                ::close(fd);
                continue;
            }
            SSL* tls = SSL_new(context_);
            SSL_set_fd(tls, fd);
            if (SSL_accept(tls) == 1) {
                for (int on_this_connection = 0; read_request(tls); ++on_this_connection) {
                    ++requests_;
                    if (mode_ == Mode::CloseAll || on_this_connection > 0) break;
                    SSL_write(tls, answer_.data(), static_cast<int>(answer_.size()));
                }
            }
            SSL_free(tls);
            reset(fd);
        }
    }

    Mode mode_;
    std::string answer_;
    SSL_CTX* context_ = nullptr;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> connections_ = 0;
    std::atomic<int> requests_ = 0;
    std::thread thread_;
};

}  // namespace dravolin::testing
