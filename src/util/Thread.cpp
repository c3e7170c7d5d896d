#include "util/Thread.h"

#include <pthread.h>
#include <string>
#include <utility>

cThread::cThread(const char* name, std::function<void(std::stop_token)> body) : thread(std::move(body))
{
    constexpr std::size_t kMaxNameLength = 15;
    pthread_setname_np(thread.native_handle(), std::string(name).substr(0, kMaxNameLength).c_str());
}
