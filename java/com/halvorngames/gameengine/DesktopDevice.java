package com.halvorngames.gameengine;

import java.util.HashSet;
import java.util.Locale;
import java.util.Set;
import java.util.UUID;

/** What a phone would answer about itself, with every answer adjustable for tests. */
final class DesktopDevice {
    static volatile Long fixedTime = null;
    static volatile long timeOffsetSeconds = 0;
    static volatile String countryCode = null;
    static volatile String languageCode = null;
    static volatile boolean chinaRelease = false;
    static volatile boolean trialRelease = false;
    static volatile boolean tablet = false;
    static volatile boolean appSession = false;
    static volatile boolean loadingIndicatorVisible = false;
    static volatile String advertisingId = UUID.randomUUID().toString();
    static volatile String packageVersion = "1.0.0";
    static volatile boolean notificationPermission = true;
    static volatile boolean notificationsRegistered = false;
    static volatile boolean userConsent = false;
    static volatile String shareResult = "1";
    static volatile String consentAnswer = "1";
    static volatile String alertAnswer = "1";
    static volatile Boolean networkReachable = null;
    static volatile long answerDelayMillis = 50;
    static volatile String deepLinkSource = "";
    static volatile String deepLinkCampaign = "";
    private static final Set<String> installedApps = new HashSet<>();

    static {
        reset();
    }

    private DesktopDevice() {}

    static long currentTime() {
        Long fixed = fixedTime;
        if (fixed != null) {
            return fixed;
        }
        return System.currentTimeMillis() / 1000L + timeOffsetSeconds;
    }

    static String country() {
        String code = countryCode;
        if (code == null) {
            code = Locale.getDefault().getCountry();
        }
        return code == null || code.isEmpty() ? "US" : code.toUpperCase(Locale.ROOT);
    }

    static String language() {
        String code = languageCode;
        if (code == null) {
            code = Locale.getDefault().getLanguage();
        }
        return code == null || code.isEmpty() ? "en" : code.toLowerCase(Locale.ROOT);
    }

    static synchronized boolean isInstalled(String packageName) {
        return installedApps.contains(packageName);
    }

    static synchronized void setInstalled(String packageName, boolean installed) {
        if (installed) {
            installedApps.add(packageName);
        } else {
            installedApps.remove(packageName);
        }
    }

    /**
     * The desktop host's settings come as system properties: gameengine.country,
     * gameengine.language, gameengine.chinaRelease, gameengine.trialRelease and
     * gameengine.timeOffset (seconds).
     */
    static synchronized void reset() {
        fixedTime = null;
        timeOffsetSeconds = Long.getLong("gameengine.timeOffset", 0L);
        countryCode = System.getProperty("gameengine.country");
        languageCode = System.getProperty("gameengine.language");
        chinaRelease = Boolean.getBoolean("gameengine.chinaRelease");
        trialRelease = Boolean.getBoolean("gameengine.trialRelease");
        tablet = false;
        appSession = false;
        loadingIndicatorVisible = false;
        packageVersion = "1.0.0";
        notificationPermission = true;
        notificationsRegistered = false;
        userConsent = false;
        shareResult = "1";
        consentAnswer = "1";
        alertAnswer = "1";
        networkReachable = null;
        answerDelayMillis = 50;
        deepLinkSource = "";
        deepLinkCampaign = "";
        installedApps.clear();
    }
}
