#include "services/VORAN.h"

#include <rapidjson/document.h>

#include "ads/AdsManager.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/CommonFunction.h"
#include "services/Base64.h"
#include "services/DataManager.h"
#include "services/DeviceLocale.h"
#include "services/Settings.h"

namespace {
const char kPath[] = "/voran/post/post_android.php";
const char kTag[] = "VORAN";
const char kKeyDeviceId[] = "device_id";
}  // namespace

VORAN* VORAN::getInstance() {
    static VORAN* instance = new VORAN();
    return instance;
}

void VORAN::resetForTest() {
    inFlight_ = false;
    replyTaken_ = false;
    dialogAds_ = false;
}

std::string VORAN::urlEncode(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string VORAN::buildForm(const std::string& packageName, const std::string& packageVersion,
                             const std::string& osVersion, bool japanese, const std::string& model,
                             const std::string& advertisingId, long userId) {
    // Each value is encoded: a model or version text holding "&" or "=" must not add or
    // override fields of the form.
    std::string form = "pn=" + urlEncode(packageName) + "&pv=" + urlEncode(packageVersion) +
                       "&ov=" + urlEncode(osVersion) + "&lang=" + (japanese ? "ja" : "en") +
                       "&model=" + urlEncode(model) + "&json=1&fa=" + urlEncode(advertisingId);
    if (userId > 0) form += "&id=" + std::to_string(userId);
    return form;
}

// Older versions kept the id as a native int; such a value is moved to the plain text form.
long VORAN::storedUserId() {
    DataManager* data = DataManager::getInstance();
    const long id = data->loadData(kKeyDeviceId, 0L, false);
    if (id != -1) return id;
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const long native = store.getInt(kKeyDeviceId, 0);
    if (native == 0) return 0;
    store.deleteKey(kKeyDeviceId);
    data->saveData(kKeyDeviceId, native, false);
    return native;
}

void VORAN::logIn() {
    if (inFlight_) return;
    inFlight_ = true;

    Settings* settings = Settings::getInstance();
    std::string scheme = settings->get("makerScheme");
    if (scheme.empty()) scheme = "https";

    engine::HttpRequest request;
    request.type = engine::HttpRequest::Type::Post;
    request.url = scheme + "://" + settings->get("makerHost") + kPath;
    request.tag = kTag;
    request.headers.push_back("Authorization: Basic " +
                              Base64::encode(settings->get("voranUser") + ":" + settings->get("voranPassword")));

    CommonFunction* bridge = CommonFunction::getInstance();
    request.body = buildForm(bridge->getPackageName(), bridge->getPackageVersion(), bridge->getOSVersion(),
                             DeviceLocale::isJapanese(), bridge->getModelName(), bridge->getADID(), storedUserId());
    request.callback = [this](engine::HttpClient* client, const engine::HttpResponse& response) {
        onHttpRequestCompleted(client, response);
    };
    engine::HttpClient::getInstance().send(std::move(request));
}

void VORAN::onHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
    inFlight_ = false;
    if (replyTaken_ || response.statusCode != 200) return;

    rapidjson::Document doc;
    doc.Parse(response.body.c_str(), response.body.size());
    if (doc.HasParseError() || !doc.IsObject()) return;

    auto userId = doc.FindMember("USERID");
    if (userId != doc.MemberEnd() && userId->value.IsInt64())
        DataManager::getInstance()->saveData(kKeyDeviceId, long(userId->value.GetInt64()), false);
    if (doc.HasMember("DIALOGAD")) {
        dialogAds_ = true;
        AdsManager::getInstance()->setHasDialogAds(true);
    }
    replyTaken_ = true;
}
