/*
 * Counts the allocations, frees, mutex locks and system calls that a piece of work makes on a
 * thread of its own. Replacements for the C library's functions report the first three, and a
 * seccomp filter turns system calls into SIGSYS, whose handler reports them. All of them go
 * through count, which does nothing unless the calling thread is being watched.
 */
#include "realtime/Interception.h"

#include <dlfcn.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace
{
using quenza::test::Offences;

// Being per thread, it leaves the rest of the process uncounted although the replacements serve
// every thread.
thread_local Offences* watched = nullptr;

// Runs inside malloc and a signal handler, so it must not allocate, lock or call the system.
void count (int Offences::*offence) noexcept
{
    if (watched != nullptr)
        ++(watched->*offence);
}

/** A filter lasts as long as its thread, so it lets through what the signal handler and the thread's end need. */
bool trapSystemCallsOfThisThread()
{
    // A matching number jumps over the trap to the final allow, hence the falling offsets 4, 3, 2,
    // 1. Another allowed call needs every offset before it raised by one.
    auto rules = std::to_array<sock_filter> (
        { BPF_STMT (BPF_LD | BPF_W | BPF_ABS, offsetof (seccomp_data, nr)),
          BPF_JUMP (BPF_JMP | BPF_JEQ | BPF_K, SYS_rt_sigreturn, 4, 0),
          BPF_JUMP (BPF_JMP | BPF_JEQ | BPF_K, SYS_rt_sigprocmask, 3, 0),
          BPF_JUMP (BPF_JMP | BPF_JEQ | BPF_K, SYS_madvise, 2, 0), BPF_JUMP (BPF_JMP | BPF_JEQ | BPF_K, SYS_exit, 1, 0),
          BPF_STMT (BPF_RET | BPF_K, SECCOMP_RET_TRAP), BPF_STMT (BPF_RET | BPF_K, SECCOMP_RET_ALLOW) });
    const sock_fprog program { rules.size(), rules.data() };
    // Without privileges the kernel accepts a filter only after PR_SET_NO_NEW_PRIVS, so the order
    // matters.
    return prctl (PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl (PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
} // namespace

// These take the place of glibc's own for the whole process.
// NOLINTBEGIN
#pragma GCC visibility push(default)
extern "C"
{
    // Calling these directly avoids looking up the originals with dlsym, which may itself
    // allocate.
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);
    void __libc_free (void*);

    void* malloc (std::size_t size) noexcept
    {
        count (&Offences::allocations);
        return __libc_malloc (size);
    }

    void* calloc (std::size_t number, std::size_t size) noexcept
    {
        count (&Offences::allocations);
        return __libc_calloc (number, size);
    }

    // Counts as one allocation, even where the block moves or is released.
    void* realloc (void* block, std::size_t size) noexcept
    {
        count (&Offences::allocations);
        return __libc_realloc (block, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
    {
        count (&Offences::allocations);
        return __libc_memalign (alignment, size);
    }

    void free (void* block) noexcept
    {
        // Freeing null does nothing, so it is no offence.
        if (block != nullptr)
            count (&Offences::frees);

        __libc_free (block);
    }

    int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
    {
        static const auto next = reinterpret_cast<int (*) (pthread_mutex_t*)> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));
        count (&Offences::locks);
        return next (mutex);
    }
}
#pragma GCC visibility pop
// NOLINTEND

namespace quenza::test
{
Offences intercept (const std::function<void()>& work)
{
    struct sigaction action = {};
    // The signal arrives on the thread that made the call, so count finds that thread's own
    // pointer.
    action.sa_handler = [] (int) { count (&Offences::systemCalls); };
    sigaction (SIGSYS, &action, nullptr);

    Offences offences;
    auto isTrapping = false;

    std::thread (
        [&]
        {
            // A thread's first allocation maps its arena, which the trap would not let it do.
            __libc_free (__libc_malloc (1));
            // Counting starts after the filter is set and stops before the thread winds down, so
            // neither is blamed on the work.
            isTrapping = trapSystemCallsOfThisThread();
            watched = &offences;
            work();
            watched = nullptr;
        })
        .join();

    // Thrown here because an exception leaving the thread itself would end the program.
    if (! isTrapping)
        throw std::runtime_error ("This kernel cannot trap system calls");

    return offences;
}
} // namespace quenza::test
