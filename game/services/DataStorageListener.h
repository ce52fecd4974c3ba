#pragma once
#include <string>

// Told of the outcome of a cloud save or load, always on the main thread.
class DataStorageListener {
public:
    virtual ~DataStorageListener() = default;
    // A load ended: on success `text` is the restored save's cloud code in decimal, else an
    // error text.
    virtual void onDataLoaded(bool success, const std::string& text) = 0;
    // A save ended: on success `text` is the new save's cloud code in decimal, else an error
    // text.
    virtual void onDataSaved(bool success, const std::string& text) = 0;
};
