/*
 * Runs HTTP transfers on one libcurl multi handle. Send checks the request, keeps it in a shared
 * call and sets up an easy handle; Poll drives the handles, records status and error, and passes
 * ended calls to Deliver, which runs the callback. A refused request joins the same calls_ list
 * already marked finished, so both outcomes reach the caller through Poll.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <mutex>

#include "engine/core/log.h"

namespace engine {

namespace {

// The transfer library wants one process-wide set-up before any handle exists.
void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Letters only: "GET" passes, while an empty text or "M-SEARCH" fails. The unsigned char matters
// because isalpha is undefined for negative values.
bool IsToken(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// A header with a line break in it would smuggle further headers (or a second request) onto
// the wire, so such a request is refused rather than sent.
std::string CheckRequest(const HttpRequest& request) {
    if (!IsToken(request.method)) return "invalid method \"" + request.method + "\"";
    if (request.url.empty()) return "no address";
    if (HasLineBreak(request.url)) return "invalid address";
    for (const auto& [name, value] : request.headers) {
        // A colon in the name would move the split: name "A:B" with value "c" reads on the wire as
        // header "A".
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) ||
            HasLineBreak(value)) {
            return "invalid header \"" + name + "\"";
        }
    }
    return {};
}

// libcurl may call this many times per answer, with data that has no terminating zero. Returning
// any other count than it passed in aborts the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

// libcurl keeps raw pointers into this object and its call, so it lives on the heap and its
// address holds while calls_ grows.
struct HttpClient::Transfer {
    std::shared_ptr<HttpCall> call;
    CURL* easy = nullptr;
    // libcurl does not copy this list, so it is freed only after the easy handle.
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    // Set when the request was refused before sending, or when the transfer ended.
    bool finished = false;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

HttpClient::HttpClient() {
    EnsureCurl();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Calls still in flight end unanswered; nobody is left to hear them.
    for (auto& transfer : calls_) {
        // A handle must leave the multi handle before its own clean-up. Refused calls have none,
        // and Poll has already removed the finished ones.
        if (transfer->easy && !transfer->finished) curl_multi_remove_handle(multi_, transfer->easy);
    }
    calls_.clear();
    curl_multi_cleanup(multi_);
}

std::shared_ptr<HttpCall> HttpClient::Send(HttpRequest request, HttpDone onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->call = std::make_shared<HttpCall>();
    HttpCall& call = *transfer->call;
    call.request_ = std::move(request);
    call.onDone_ = std::move(onDone);
    // The argument has been moved from; from here on the call's own copy is read.
    const HttpRequest& r = call.request_;

    if (std::string fault = CheckRequest(r); !fault.empty()) {
        call.response_.error = std::move(fault);
        transfer->finished = true;
    } else {
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals, which act on the whole process, for its time-outs.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &call.response_.body);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (r.timeoutSeconds > 0) {
            // Rounded up because libcurl reads 0 as no limit: 0.0004 s gives 0.4 ms, which becomes
            // 1 rather than 0.
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                             static_cast<long>(std::ceil(r.timeoutSeconds * 1000.0f)));
        }

        const bool post = r.method == "POST";
        if (r.method == "GET" && r.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (r.method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (!post) {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        }
        if (post || !r.body.empty()) {
            // The size goes first: COPYPOSTFIELDS copies that many bytes, so a body may contain
            // zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
            // Setting post fields turns the request into a POST; this puts back the real method,
            // such as "PUT".
            if (!post) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        }

        bool expectGiven = false;
        for (const auto& [name, value] : r.headers) {
            std::string line = std::string(name).append(": ").append(value);
            transfer->headers = curl_slist_append(transfer->headers, line.c_str());
            expectGiven = expectGiven || name == "Expect";
        }
        // Without this a body makes the client wait for a "continue" that small servers
        // never send.
        if (!expectGiven) transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        // Only registers the handle; the transfer advances when Poll runs.
        curl_multi_add_handle(multi_, easy);
    }

    std::shared_ptr<HttpCall> result = transfer->call;
    calls_.push_back(std::move(transfer));
    return result;
}

void HttpClient::Poll() {
    if (calls_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);

    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        HttpResponse& response = transfer->call->response_;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        // A status can stand beside an error: a 200 whose body is cut off keeps 200, yet Succeeded
        // is false.
        response.status = static_cast<int>(status);
        if (message->data.result != CURLE_OK) {
            response.error =
                transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(message->data.result);
        }
        // Removing the handle invalidates the message, so its result is read before this.
        curl_multi_remove_handle(multi_, message->easy_handle);
        transfer->finished = true;
    }

    // Take the finished calls out before calling anyone: a callback may send again.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : calls_) {
        if (transfer->finished) finished.push_back(std::move(transfer));
    }
    // With A, B and C listed and A and C finished, the moves leave null, B, null; this keeps B.
    std::erase(calls_, nullptr);
    for (auto& transfer : finished) Deliver(*transfer);
}

void HttpClient::Deliver(Transfer& transfer) {
    HttpCall& call = *transfer.call;
    // Set before the callback, so that IsDone is already true inside it.
    call.done_ = true;
    try {
        // An exception stops here, so the other finished calls are still delivered.
        call.onDone_(call);
    } catch (const std::exception& e) {
        log::Error("HTTP {} {}: callback failed: {}", call.request_.method, call.request_.url, e.what());
    } catch (...) {
        log::Error("HTTP {} {}: callback failed", call.request_.method, call.request_.url);
    }
}

}  // namespace engine
