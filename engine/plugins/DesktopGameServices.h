#pragma once
#include <map>
#include <mutex>
#include <string>

#include "engine/plugins/GameServices.h"
#include "engine/plugins/PluginWorker.h"

namespace engine {

// Game services on the desktop: one local account, leaderboards, achievements and saved
// games kept in files under "<folder>/game_services/", answered on the plug-in's thread.
class DesktopGameServices : public GameServices {
public:
    // `folder` is the writable folder; empty takes FileUtils' writable path.
    explicit DesktopGameServices(const std::string& folder = "");
    ~DesktopGameServices() override;

    void init(GameServicesListener* listener) override;
    void signIn(bool showUi) override;
    void signOut() override;
    bool isSignedIn() const override;
    std::string getPlayerId() const override;
    std::string getPlayerAccountField(const std::string& field) const override;
    void submitScore(const std::string& name, long score) override;
    void getMyScore(const std::string& name, int timeSpan, int collection) override;
    void getPlayerCenteredScores(const std::string& name, int timeSpan, int collection,
                                 int maxResults) override;
    void showLeaderboard(const std::string& name) override;
    void unlockAchievement(const std::string& name) override;
    void incrementAchievement(const std::string& name, double steps) override;
    void showAchievements() override;
    void saveGameData(const std::string& name, const void* data, size_t length) override;
    void loadAllGameData() override;

    // Blocks until every request made so far has been answered (tests).
    void waitIdle();

    // The folder the plug-in keeps its files in.
    const std::string& getDataFolder() const { return folder_; }

private:
    void signInOnWorker();
    bool readSignedIn(std::string& playerId) const;
    void writeAccount(bool signedIn);
    GameServicesListener* listener() const;
    std::string savedGamesFolder() const;

    std::string folder_;
    mutable std::mutex mutex_;
    GameServicesListener* listener_ = nullptr;
    bool signedIn_ = false;
    std::string playerId_;
    std::map<std::string, std::string> account_;
    PluginWorker worker_;
};

}  // namespace engine
