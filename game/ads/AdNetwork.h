#pragma once

// The ad networks the manager knows, by the numbers the weight tables and the by-network
// show operations use. 2 is not assigned; None answers "no network" from the weighted pick.
enum class AdNetwork : int {
    None = 0,
    Adfurikun = 1,
    Admob = 3,
    AnyThink = 4,
    Chartboost = 5,
    Fluct = 6,
    Imobile = 7,
    IronSource = 8,
    Mintegral = 9,
    Nend = 10,
};
