/*
 * Records attribution calls as JSON lines in a local log and hands a simulated deep link to the
 * game's handler. The public calls either set fields under mutex_ or post a task to worker_, which
 * builds the line and appends it. A link travels from simulateDeepLink() through pendingLink_ to
 * the handler when a start task runs, so both link and handler must be set by then.
 */
#include "engine/plugins/DesktopInstallAttribution.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <ctime>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/plugins/PluginFiles.h"

namespace engine {

namespace {

// One log line: {"time":..,"type":..,"name":..,"values":{..}}.
std::string eventLine(const char* type, const std::string& name,
                      const std::map<std::string, std::string>& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("time");
    // Whole seconds since the epoch, taken when the worker builds the line, not when the event was
    // logged.
    writer.Int64(static_cast<int64_t>(std::time(nullptr)));
    writer.Key("type");
    writer.String(type);
    // Empty parts are left out entirely: a start line has just "time" and "type".
    if (!name.empty()) {
        writer.Key("name");
        writer.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    }
    if (!values.empty()) {
        writer.Key("values");
        writer.StartObject();
        for (const auto& [key, value] : values) {
            writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
            writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
        }
        writer.EndObject();
    }
    writer.EndObject();
    return buffer.GetString();
}

}  // namespace

DesktopInstallAttribution::DesktopInstallAttribution(const std::string& folder)
    : logPath_((folder.empty() ? FileUtils::getInstance().getWritablePath() : folder) +
               "/attribution_events.log"),
      worker_("attribution") {}

// Queued tasks use the members and may call the handler, so they are finished first.
DesktopInstallAttribution::~DesktopInstallAttribution() { worker_.waitIdle(); }

void DesktopInstallAttribution::append(const std::string& line) {
    if (!PluginFiles::appendLine(logPath_, line))
        log("DesktopInstallAttribution", "could not write %s", logPath_.c_str());
}

void DesktopInstallAttribution::setDevKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only whether a key was given is remembered, not the key itself.
    hasKey_ = !key.empty();
}

void DesktopInstallAttribution::setDeepLinkHandler(DeepLinkHandler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(handler);
}

void DesktopInstallAttribution::simulateDeepLink(const DeepLinkResult& result) {
    std::lock_guard<std::mutex> lock(mutex_);
    // One link is held at a time; a second call before the next start replaces the first.
    pendingLink_ = result;
    hasPendingLink_ = true;
}

void DesktopInstallAttribution::start() {
    bool hasKey;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hasKey = hasKey_;
    }
    // A missing key only causes a message; the start goes on as usual.
    if (!hasKey)
        logOnce("attribution-no-key", "DesktopInstallAttribution",
                "started without a developer key");
    worker_.post([this] {
        append(eventLine("start", "", {}));
        DeepLinkHandler handler;
        DeepLinkResult link;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Without a handler the link stays pending, so a later start can still deliver it.
            if (!hasPendingLink_ || !handler_) return;
            // Cleared before delivery, so one link reaches the handler once.
            hasPendingLink_ = false;
            handler = handler_;
            link = pendingLink_;
        }
        // Called on the copies with the lock released, so the handler may itself call
        // setDeepLinkHandler() or simulateDeepLink().
        handler(link);
    });
}

void DesktopInstallAttribution::onEnterBackground() {
    worker_.post([this] { append(eventLine("background", "", {})); });
}

void DesktopInstallAttribution::logEvent(const std::string& name,
                                         const std::map<std::string, std::string>& values) {
    // Name and values are copied into the task, which runs after the caller's references may be
    // gone.
    worker_.post([this, name, values] { append(eventLine("event", name, values)); });
}

}  // namespace engine
