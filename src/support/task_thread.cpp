#include "task_thread.h"

#include <algorithm>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace {

std::vector<int> cpusOfThisThread()
{
    std::vector<int> cpus;
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set))
                cpus.push_back(cpu);
#endif
    return cpus;
}

// A hint only: where it cannot be followed, the thread runs where it is.
void placeThread(std::thread::native_handle_type thread, const std::vector<int> &cpus)
{
#ifdef __linux__
    if (cpus.empty())
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : cpus)
        CPU_SET(cpu, &set);
    pthread_setaffinity_np(thread, sizeof set, &set);
#else
    (void)thread;
    (void)cpus;
#endif
}

} // namespace

TaskThread::TaskThread()
    : m_cpus(cpusOfThisThread())
    , m_thread(&TaskThread::run, this)
{
}

TaskThread::~TaskThread()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_tasks.clear();
    }
    m_wake.notify_one();
    m_thread.join();
}

void TaskThread::post(std::function<void()> task)
{
    // Before the task is queued, so that the thread's own release when the
    // task starts always comes after.
#ifdef __linux__
    std::vector<int> elsewhere = m_cpus;
    elsewhere.erase(std::remove(elsewhere.begin(), elsewhere.end(), sched_getcpu()), elsewhere.end());
    placeThread(m_thread.native_handle(), elsewhere);
#endif
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void TaskThread::allowCallersCpu()
{
    placeThread(m_thread.native_handle(), m_cpus);
}

void TaskThread::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping)
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        // Running, it is apart from the thread that posted it; from now on
        // the scheduler may move it as it sees fit.
#ifdef __linux__
        placeThread(pthread_self(), m_cpus);
#endif
        task();
    }
}
