package com.halvorngames.gameengine;

import java.util.ArrayList;
import java.util.List;

/** Every call the native side made into CommonFunction, with its arguments as texts. */
final class CallLog {
    private static final List<String> names = new ArrayList<>();
    private static final List<String[]> arguments = new ArrayList<>();

    private CallLog() {}

    static synchronized void record(String name, Object... args) {
        String[] texts = new String[args.length];
        for (int i = 0; i < args.length; ++i) {
            texts[i] = String.valueOf(args[i]);
        }
        names.add(name);
        arguments.add(texts);
    }

    static synchronized int size() {
        return names.size();
    }

    static synchronized String name(int index) {
        return index >= 0 && index < names.size() ? names.get(index) : null;
    }

    static synchronized String[] args(int index) {
        return index >= 0 && index < arguments.size() ? arguments.get(index).clone() : null;
    }

    /** The arguments of the latest call of that name, or null when there was none. */
    static synchronized String[] last(String name) {
        for (int i = names.size() - 1; i >= 0; --i) {
            if (names.get(i).equals(name)) {
                return arguments.get(i).clone();
            }
        }
        return null;
    }

    static synchronized int count(String name) {
        int n = 0;
        for (String each : names) {
            if (each.equals(name)) {
                ++n;
            }
        }
        return n;
    }

    static synchronized void clear() {
        names.clear();
        arguments.clear();
    }
}
