#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Runs tasks one after another on a thread of its own, for work that goes on
// beside the thread that hands it over.
//
// A task handed over is kept off the CPU of the thread that hands it over
// until it starts. Some schedulers (virtual machines that pack their virtual
// CPUs, energy-aware ones on laptops) wake a thread on the CPU of the thread
// that wakes it and leave it queued there for milliseconds while another CPU
// idles: the two threads then take turns instead of working side by side.
// Once the task runs it may go anywhere, and a caller about to wait for it
// lets it run on the caller's CPU too.
class TaskThread
{
public:
    TaskThread();
    // Finishes the task under way; the tasks still queued never run.
    ~TaskThread();
    TaskThread(const TaskThread &) = delete;
    TaskThread &operator=(const TaskThread &) = delete;

    void post(std::function<void()> task);
    // For a caller about to wait for a task: its CPU is free for it.
    void allowCallersCpu();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
    // The CPUs the thread was started with: what it goes back to.
    std::vector<int> m_cpus;
    std::thread m_thread;
};
