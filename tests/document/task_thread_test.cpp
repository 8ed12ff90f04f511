#include "support/task_thread.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <vector>

#include <pthread.h>
#include <sched.h>

namespace {

TEST(TaskThreadTest, RunsTasksInTheOrderTheyWerePosted)
{
    std::vector<int> order;
    std::promise<void> done;
    {
        TaskThread thread;
        for (int n = 0; n < 50; ++n)
            thread.post([&order, n] { order.push_back(n); });
        thread.post([&done] { done.set_value(); });
        done.get_future().wait();
    }
    ASSERT_EQ(order.size(), 50u);
    for (int n = 0; n < 50; ++n)
        EXPECT_EQ(order[n], n);
}

// Keeps the calling thread on one CPU for the life of the object.
class PinnedToOneCpu
{
public:
    explicit PinnedToOneCpu(int cpu)
    {
        pthread_getaffinity_np(pthread_self(), sizeof m_before, &m_before);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        pinned = pthread_setaffinity_np(pthread_self(), sizeof one, &one) == 0;
    }
    ~PinnedToOneCpu() { pthread_setaffinity_np(pthread_self(), sizeof m_before, &m_before); }
    bool pinned = false;

private:
    cpu_set_t m_before;
};

// A task that started queued on the poster's CPU would wait there for the
// poster to stop, while another CPU idled.
TEST(TaskThreadTest, ATaskStartsOnAnotherCpuThanTheThreadThatPostedIt)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2)
        GTEST_SKIP() << "one CPU: there is nowhere else to go";
    TaskThread thread;
    int posterCpu = 0;
    while (!CPU_ISSET(posterCpu, &allowed))
        ++posterCpu;
    // A woken thread tends to land where it ran last: each round the poster
    // works on the CPU where the task ran the round before.
    for (int round = 0; round < 20; ++round) {
        const PinnedToOneCpu pin(posterCpu);
        ASSERT_TRUE(pin.pinned);
        std::atomic<int> taskCpu{-1};
        thread.post([&taskCpu] { taskCpu = sched_getcpu(); });
        // Busy, as a poster building a screen is: an idle CPU could take
        // the task over and hide where it was started.
        while (taskCpu < 0)
            ;
        EXPECT_NE(taskCpu, posterCpu) << "round " << round;
        posterCpu = taskCpu;
    }
}

} // namespace
