package com.halvorngames.gameengine;

import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Set;

/**
 * The ad networks as the phone's SDKs behave: a created unit loads after a delay and reports
 * ready, a show reports started (reward for videos) and closed, or failed, and the unit then
 * loads again. Events go through the natives only once the matching callbacks are registered.
 */
final class DesktopAds {
    static final String INTERSTITIAL = "interstitial";
    static final String VIDEO = "video";

    private static final class Unit {
        final String network;
        final String kind;
        boolean loaded;

        Unit(String network, String kind) {
            this.network = network;
            this.kind = kind;
        }
    }

    private static final Map<String, Unit> units = new LinkedHashMap<>();
    private static final Map<String, Boolean> bannersVisible = new HashMap<>();
    private static final Set<String> unavailable = new HashSet<>();
    private static final Set<String> failing = new HashSet<>();
    static volatile long loadDelayMillis = 100;
    static volatile long showStepMillis = 20;
    static volatile boolean interstitialCallbacks = false;
    static volatile boolean videoCallbacks = false;

    private DesktopAds() {}

    private static String key(String network, String kind, String id) {
        return network + "/" + kind + "/" + id;
    }

    /** Creates (or re-creates) a unit; it loads after the load delay when its network is available. */
    static void create(String network, String kind, String id) {
        synchronized (DesktopAds.class) {
            units.put(key(network, kind, id), new Unit(network, kind));
        }
        scheduleLoad(network, kind, id, loadDelayMillis);
    }

    private static void scheduleLoad(String network, String kind, String id, long delay) {
        JavaThreads.later(delay, () -> {
            Unit unit;
            synchronized (DesktopAds.class) {
                unit = units.get(key(network, kind, id));
                if (unit == null || unit.loaded || unavailable.contains(network)) {
                    return;
                }
                unit.loaded = true;
            }
            fire(kind, "Ready");
        });
    }

    /** Whether the unit (any unit of that kind when `id` is null) is loaded and may show. */
    static synchronized boolean isReady(String network, String kind, String id) {
        if (unavailable.contains(network)) {
            return false;
        }
        if (id != null) {
            Unit unit = units.get(key(network, kind, id));
            return unit != null && unit.loaded;
        }
        for (Unit unit : units.values()) {
            if (unit.network.equals(network) && unit.kind.equals(kind) && unit.loaded) {
                return true;
            }
        }
        return false;
    }

    private static synchronized String firstLoadedId(String network, String kind) {
        String prefix = network + "/" + kind + "/";
        for (Map.Entry<String, Unit> entry : units.entrySet()) {
            if (entry.getKey().startsWith(prefix) && entry.getValue().loaded) {
                return entry.getKey().substring(prefix.length());
            }
        }
        return null;
    }

    /** Shows the unit (the first loaded one of that kind when `id` is null). */
    static void show(String network, String kind, String id) {
        final String unitId = id != null ? id : firstLoadedId(network, kind);
        boolean shows;
        synchronized (DesktopAds.class) {
            Unit unit = unitId == null ? null : units.get(key(network, kind, unitId));
            shows = unit != null && unit.loaded && !failing.contains(network) && !unavailable.contains(network);
            if (shows) {
                unit.loaded = false;
            }
        }
        if (!shows) {
            JavaThreads.later(showStepMillis, () -> fire(kind, "Failed"));
            return;
        }
        long step = showStepMillis;
        JavaThreads.later(step, () -> fire(kind, "Started"));
        if (kind.equals(VIDEO)) {
            JavaThreads.later(2 * step, () -> fire(kind, "Reward"));
        }
        JavaThreads.later(3 * step, () -> fire(kind, "Closed"));
        scheduleLoad(network, kind, unitId, 3 * step + loadDelayMillis);
    }

    static synchronized void createBanner(String network, int id) {
        bannersVisible.put(network + "/" + id, Boolean.FALSE);
    }

    static synchronized void setBannerVisible(String network, int id, boolean visible) {
        String key = network + "/" + id;
        if (bannersVisible.containsKey(key)) {
            bannersVisible.put(key, visible);
        }
    }

    static synchronized boolean isBannerVisible(String network, int id) {
        return Boolean.TRUE.equals(bannersVisible.get(network + "/" + id));
    }

    /** An available network loads its units at once; an unavailable one loses them. */
    static void setReady(String network, boolean ready) {
        java.util.List<String> toLoad = new java.util.ArrayList<>();
        synchronized (DesktopAds.class) {
            if (ready) {
                unavailable.remove(network);
                for (Map.Entry<String, Unit> entry : units.entrySet()) {
                    if (entry.getValue().network.equals(network) && !entry.getValue().loaded) {
                        toLoad.add(entry.getKey());
                    }
                }
            } else {
                unavailable.add(network);
                for (Unit unit : units.values()) {
                    if (unit.network.equals(network)) {
                        unit.loaded = false;
                    }
                }
            }
        }
        for (String each : toLoad) {
            String[] parts = each.split("/", 3);
            scheduleLoad(parts[0], parts[1], parts[2], 0);
        }
    }

    static synchronized void setFailure(String network, boolean fails) {
        if (fails) {
            failing.add(network);
        } else {
            failing.remove(network);
        }
    }

    /** Calls the native of that event ("Ready", "Started", ...) when its callbacks are registered. */
    static void fire(String kind, String event) {
        if (kind.equals(VIDEO)) {
            if (videoCallbacks) {
                CommonFunction.dispatchVideoEvent(event);
            }
        } else if (interstitialCallbacks) {
            CommonFunction.dispatchInterstitialEvent(event);
        }
    }

    static synchronized void reset() {
        units.clear();
        bannersVisible.clear();
        unavailable.clear();
        failing.clear();
        loadDelayMillis = 100;
        showStepMillis = 20;
    }
}
