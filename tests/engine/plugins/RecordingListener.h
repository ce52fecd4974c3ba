/*
 * Lets a test compare a whole run of callbacks with one list of strings. The callbacks format
 * their arguments and pass through add, which takes the mutex, checks the thread and appends the
 * line. Saved games are also kept whole in loaded, since their text line shows the size and not
 * the data.
 */
#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/plugins/GameServicesListener.h"

// Records every game-services result as one text line, noting whether any arrived on the
// thread that made the requests.
class RecordingListener : public engine::GameServicesListener {
public:
    // Returns a copy made under the lock, so the caller can go through it while callbacks still
    // append.
    std::vector<std::string> events() {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    bool sawCallerThread() {
        std::lock_guard<std::mutex> lock(mutex_);
        return onCallerThread_;
    }
    // Empties the lines but leaves the thread flag and loaded alone, so a callback on the wrong
    // thread before the clear still shows afterwards.
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.clear();
    }

    void onConnectionStatusChanged(int status) override { add("status " + std::to_string(status)); }
    void onScoreSubmitted(const std::string& name, long score, bool a, bool b, bool c) override {
        // The three flags become one mark: " best" needs all of them set, and a mix reads the same
        // as none.
        add("submitted " + name + " " + std::to_string(score) + (a && b && c ? " best" : ""));
    }
    void onMyScore(const std::string& name, int, int, long score) override {
        add("my " + name + " " + std::to_string(score));
    }
    void onMyScoreError(const std::string& name, int, int, int error, const std::string&) override {
        add("my-error " + name + " " + std::to_string(error));
    }
    void onPlayerCenteredScores(const std::string& name, int, int,
                                const std::string& json) override {
        add("centered " + name + " " + json);
    }
    void onPlayerCenteredScoresError(const std::string& name, int, int, int error,
                                     const std::string&) override {
        add("centered-error " + name + " " + std::to_string(error));
    }
    void onIncrementalAchievementStep(const std::string& name, double steps) override {
        add("step " + name + " " + std::to_string(steps));
    }
    void onAchievementUnlocked(const std::string& name, bool newly) override {
        add("unlocked " + name + (newly ? " new" : " again"));
    }
    void onSaveGameData(bool success, const std::string& error) override {
        add(std::string("saved ") + (success ? "ok" : "failed: " + error));
    }
    void onLoadGameData(const engine::SavedGame* saved, const std::string& error) override {
        // The error is tested first. Without one, a null pointer is the normal end of a load, not
        // a failure.
        if (!error.empty()) {
            add("load-error " + error);
        } else if (saved) {
            add("game " + saved->name + " " + std::to_string(saved->data.size()));
            // Taken after add has returned, because add locks the same mutex and std::mutex cannot
            // be locked twice by one thread.
            std::lock_guard<std::mutex> lock(mutex_);
            loaded.push_back(*saved);
        } else {
            add("load-end");
        }
    }

    // Public and read without the lock, so a test should look at it after the service has gone
    // idle.
    std::vector<engine::SavedGame> loaded;

private:
    void add(const std::string& event) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (std::this_thread::get_id() == caller_) onCallerThread_ = true;
        events_.push_back(event);
    }

    std::mutex mutex_;
    std::vector<std::string> events_;
    // Set when the listener is constructed, which therefore has to happen on the thread that makes
    // the requests.
    std::thread::id caller_ = std::this_thread::get_id();
    bool onCallerThread_ = false;
};
