/*
 * Builds two common kinds of request. Get keeps the struct's default method, and both leave the
 * credentials empty for the caller to fill in.
 */
#include "platform/net/HttpRequest.h"

namespace Net {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Json(std::string method, std::string url, std::string body) {
    HttpRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

} // namespace Net
