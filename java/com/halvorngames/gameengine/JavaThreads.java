package com.halvorngames.gameengine;

import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.ThreadFactory;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The Java-side threads that answer asynchronously, as the device's UI thread and the ad SDKs
 * do. Daemon threads, so they never keep the process alive.
 */
final class JavaThreads {
    private static final AtomicInteger pending = new AtomicInteger();
    private static final ScheduledExecutorService executor =
            Executors.newSingleThreadScheduledExecutor(new ThreadFactory() {
                @Override
                public Thread newThread(Runnable task) {
                    Thread thread = new Thread(task, "desktop-java-callbacks");
                    thread.setDaemon(true);
                    return thread;
                }
            });

    private JavaThreads() {}

    /** Runs `task` on the callback thread after `delayMillis`. */
    static ScheduledFuture<?> later(long delayMillis, Runnable task) {
        pending.incrementAndGet();
        return executor.schedule(() -> {
            try {
                task.run();
            } catch (Throwable error) {
                System.err.println("[CommonFunction] callback failed: " + error);
            } finally {
                synchronized (pending) {
                    pending.decrementAndGet();
                    pending.notifyAll();
                }
            }
        }, Math.max(0, delayMillis), TimeUnit.MILLISECONDS);
    }

    /** Waits until every scheduled task has run; false when `timeoutMillis` passed first. */
    static boolean awaitIdle(long timeoutMillis) {
        long deadline = System.currentTimeMillis() + timeoutMillis;
        synchronized (pending) {
            while (pending.get() > 0) {
                long left = deadline - System.currentTimeMillis();
                if (left <= 0) {
                    return false;
                }
                try {
                    pending.wait(left);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return false;
                }
            }
        }
        return true;
    }
}
