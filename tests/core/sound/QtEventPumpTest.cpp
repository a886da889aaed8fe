/*
 * Checks that work posted from another thread through the queued post function runs only when the
 * pump is given time, then runs once on the test's own thread.
 */
#include "sound/QtEventPump.h"

#include <QThread>
#include <gtest/gtest.h>

#include <thread>

using namespace fingrove;

TEST(QtEventPump, WorkPostedFromAnotherThreadRunsOnTheUserInterfaceThreadWhileWaiting)
{
    QtEventPump pump;
    const PostFunction post = QtEventPump::QueuedPost();
    QThread* ran = nullptr;
    int runs = 0;
    std::thread device([&] {
        post([&] {
            ran = QThread::currentThread();
            ++runs;
        });
    });
    device.join();
    EXPECT_EQ(runs, 0); // nothing runs behind the user interface's back
    pump.Wait(5);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ran, QThread::currentThread());

    post([&] { ++runs; });
    pump.LetEventsRun();
    EXPECT_EQ(runs, 2);
    // With nothing posted since the last run, Wait(0) runs nothing more.
    pump.Wait(0);
    EXPECT_EQ(runs, 2);
}
