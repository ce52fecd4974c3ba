package com.halvorngames.gameengine;

import java.util.ArrayList;
import java.util.List;

/** The local notifications the game has scheduled, kept in a list as the device's alarm list. */
final class DesktopNotifications {
    private static final class Entry {
        final String text;
        final String id;
        final int first;
        final int second;
        final boolean repeat;
        final int interval;

        Entry(String text, String id, int first, int second, boolean repeat, int interval) {
            this.text = text;
            this.id = id;
            this.first = first;
            this.second = second;
            this.repeat = repeat;
            this.interval = interval;
        }
    }

    private static final List<Entry> entries = new ArrayList<>();

    private DesktopNotifications() {}

    /** Scheduling an id again replaces the earlier one, as the platform's alarm would. */
    static synchronized void schedule(String text, String id, int first, int second, boolean repeat, int interval) {
        cancel(id);
        entries.add(new Entry(text, id, first, second, repeat, interval));
    }

    static synchronized boolean isScheduled(String id) {
        for (Entry each : entries) {
            if (each.id.equals(id)) {
                return true;
            }
        }
        return false;
    }

    static synchronized void cancel(String id) {
        entries.removeIf(each -> each.id.equals(id));
    }

    static synchronized void cancelAll() {
        entries.clear();
    }

    static synchronized int count() {
        return entries.size();
    }

    /** A JSON array of the scheduled notifications. */
    static synchronized String toJson() {
        StringBuilder out = new StringBuilder("[");
        for (int i = 0; i < entries.size(); ++i) {
            Entry each = entries.get(i);
            if (i > 0) {
                out.append(',');
            }
            out.append("{\"id\":").append(Json.quote(each.id))
                    .append(",\"text\":").append(Json.quote(each.text))
                    .append(",\"first\":").append(each.first)
                    .append(",\"second\":").append(each.second)
                    .append(",\"repeat\":").append(each.repeat)
                    .append(",\"interval\":").append(each.interval).append('}');
        }
        return out.append(']').toString();
    }
}
