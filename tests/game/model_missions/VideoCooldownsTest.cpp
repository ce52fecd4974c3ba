#include <functional>

#include "MissionsFixture.h"

class VideoCooldownsTest : public MissionsTest {
protected:
    struct Kind {
        const char* what;
        std::function<void(GameManager&)> receive;
        float (GameManager::*remaining)() const;
        float cooldown;
        float startsAfter;  // the cooldown of the fever harvest waits for the fever to end
        const char* key;
        bool counts;       // counts in movieRewardCount
        bool savesAtOnce;  // the game is saved as the reward is paid
    };

    static std::vector<Kind> kinds() {
        return {
            {"fever harvest", [](GameManager& g) { g.receiveMoiveRewardFeverHarvest(); },
             &GameManager::getRemainMovieRewardFeverHarvestTime, 480.f, 90.f,
             "KEY_LAST_MOVIE_REWARD_FEVER_HARVEST_TIME", false, false},
            {"ingredients", [](GameManager& g) { g.receiveMoiveRewardItem(); },
             &GameManager::getRemainMovieRewardItemTime, 14400.f, 0.f, "KEY_LAST_MOVIE_REWARD_ITEM_TIME", true,
             true},
            {"sell all", [](GameManager& g) { g.receiveMoiveRewardSellAll(); },
             &GameManager::getRemainMovieRewardSellAllTime, 1800.f, 0.f, "KEY_LAST_MOVIE_REWARD_SELL_ALL_TIME",
             false, false},
            {"stamps", [](GameManager& g) { g.receiveMoiveRewardStamp(); },
             &GameManager::getRemainMovieRewardStampTime, 3600.f, 0.f, "KEY_LAST_MOVIE_REWARD_STAMP_TIME", true,
             true},
        };
    }

    float remaining(const Kind& kind) { return (game.get()->*kind.remaining)(); }
};

// Each video's cooldown: set on the reward, counted down by frames, rebuilt from the stored time
// after a restart, and over once its time has passed. Only the ingredient and stamp videos
// count towards the video total and save the game at once.
TEST_F(VideoCooldownsTest, EachVideoStartsItsOwnCooldown) {
    growingItems();
    start();
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        long long watched = clock;
        int videos = game->getMovieRewardCount();
        kind.receive(*game);
        EXPECT_EQ(game->getMovieRewardCount(), videos + (kind.counts ? 1 : 0));
        EXPECT_EQ(stored(kind.key), kind.savesAtOnce ? std::to_string(watched) : std::string());
        EXPECT_EQ(data().loadData("KEY_MOVIE_REWARD_COUNT", 0, true), kind.counts ? videos + 1 : videos);
        EXPECT_FLOAT_EQ(remaining(kind), kind.startsAfter > 0.f ? 0.f : kind.cooldown);

        // 100 seconds of frames.
        for (int i = 0; i < 100; ++i) game->update(1.f);
        EXPECT_FLOAT_EQ(remaining(kind), kind.cooldown - (100.f - kind.startsAfter));

        // A restart 300 seconds after the video rebuilds the cooldown from the stored time.
        setClock(watched + 300);
        restart();
        EXPECT_EQ(stored(kind.key), std::to_string(watched));
        game->refreshTimer();
        EXPECT_FLOAT_EQ(remaining(kind), kind.cooldown - (300.f - kind.startsAfter));
        EXPECT_FLOAT_EQ(game->getRemainMovieRewardFeverHarvestEffectTime(), 0.f);

        // A return from the background once the cooldown has passed: the video is offered again.
        setClock(watched + static_cast<long long>(kind.startsAfter + kind.cooldown) + 1);
        game->refreshTimer();
        EXPECT_FLOAT_EQ(remaining(kind), 0.f);
        setClock(clock + 10);
    }
    EXPECT_EQ(game->getMovieRewardCount(), 2);
}

// The fever harvest lasts 90 seconds of play or of absence; a restart in the middle keeps what
// is left of it and its cooldown waits for its end.
TEST_F(VideoCooldownsTest, FeverSurvivesARestartAndThenCoolsDown) {
    start();
    game->receiveMoiveRewardFeverHarvest();
    setClock(clock + 30);
    restart();
    game->refreshTimer();
    EXPECT_FLOAT_EQ(game->getRemainMovieRewardFeverHarvestEffectTime(), 60.f);
    EXPECT_FLOAT_EQ(game->getRemainMovieRewardFeverHarvestTime(), 0.f);
    game->refreshTimer(70);  // 60 s of fever and 10 s of its cooldown away
    EXPECT_FLOAT_EQ(game->getRemainMovieRewardFeverHarvestEffectTime(), 0.f);
    EXPECT_FLOAT_EQ(game->getRemainMovieRewardFeverHarvestTime(), 470.f);
}

// The 50th counted video unlocks its achievement; fever-harvest and sell-all videos never count.
TEST_F(VideoCooldownsTest, FiftiethCountedVideoUnlocksTheAchievement) {
    data().saveData("KEY_MOVIE_REWARD_COUNT", 48, true);
    growingItems();
    start();
    ASSERT_EQ(game->getMovieRewardCount(), 48);
    game->receiveMoiveRewardFeverHarvest();
    game->receiveMoiveRewardSellAll();
    EXPECT_EQ(game->getMovieRewardCount(), 48);
    game->receiveMoiveRewardItem();
    EXPECT_FALSE(unlocked(18));
    game->receiveMoiveRewardFeverHarvest();
    game->receiveMoiveRewardSellAll();
    EXPECT_FALSE(unlocked(18));
    game->receiveMoiveRewardStamp();
    EXPECT_EQ(game->getMovieRewardCount(), 50);
    EXPECT_TRUE(unlocked(18));
    restart();
    EXPECT_EQ(game->getMovieRewardCount(), 50);
    EXPECT_TRUE(unlocked(18));
}
