/*
 * Carries out one HTTP request with a fresh curl handle and blocks until it ends. While
 * curl_easy_perform runs, curl calls back on the same thread: body and header data go into the
 * response through a shared Sink, and the progress callback polls the cancel flag. Afterwards the
 * curl result and the HTTP status together decide between success and an error text.
 */
#include "engine/net/CurlTransfer.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {
namespace {

// Lives on perform()'s stack and is handed to the three callbacks as their user pointer; `cancel`
// may be null.
struct Sink {
    HttpResponse* response;
    size_t maxBodyBytes;
    const std::atomic<bool>* cancel;
    bool tooLarge = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // The check comes before the append, so the body never exceeds the limit: with a limit of 10
    // and 8 bytes stored, 2 more fit, while 3 more fail the transfer and none of them are kept.
    if (sink->response->body.size() + n > sink->maxBodyBytes) {
        sink->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    sink->response->body.append(data, n);
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after a redirect or a 100 Continue) starts a new header block.
        sink->response->headers.clear();
    } else if (!line.empty()) {
        // The blank line that ends a header block is not stored.
        sink->response->headers.push_back(std::move(line));
    }
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* sink = static_cast<Sink*>(user);
    // A non-zero return makes curl abort the transfer.
    return sink->cancel && sink->cancel->load() ? 1 : 0;
}

}  // namespace

void CurlTransfer::globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

HttpResponse CurlTransfer::perform(const HttpRequest& request, const Settings& settings,
                                   const std::atomic<bool>* cancel) {
    globalInit();
    HttpResponse response;
    // The response carries a copy of the request, so a later callback can still read its tag and
    // URL.
    response.request = request;

    CURL* curl = curl_easy_init();
    if (!curl) {
        response.errorText = "cannot create a transfer";
        return response;
    }
    Sink sink{&response, settings.maxBodyBytes, cancel};
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headerList = nullptr;
    // curl copies each line into the list, but the list itself must live until the transfer is
    // over.
    for (const auto& line : request.headers) headerList = curl_slist_append(headerList, line.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "https");
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for timeouts, which is unsafe in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, settings.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
    // Without this curl never calls onProgress, and cancelling would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (request.type == HttpRequest::Type::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // With an explicit size the body may contain zero bytes; curl does not copy it, so
        // `request` must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Zero means no status line arrived. A transfer that breaks off after its headers keeps the
    // real status, so 200 can appear together with a failure.
    response.statusCode = status > 0 ? status : -1;
    if (rc != CURLE_OK) {
        // curl itself would report only a write error here.
        if (sink.tooLarge)
            response.errorText = "reply body too large";
        else
            response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
    } else if (status < 200 || status > 299) {
        response.errorText = "HTTP status " + std::to_string(status);
    } else {
        response.succeeded = true;
    }
    curl_slist_free_all(headerList);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace engine
