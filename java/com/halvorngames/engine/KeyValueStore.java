package com.halvorngames.engine;

/** The engine's key-value store, as the Java side sees it. */
public final class KeyValueStore {
    private KeyValueStore() {}

    /** Every stored setting as one JSON object; registered by the engine's store. */
    public static native String dumpJson();
}
