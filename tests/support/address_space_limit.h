// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little memory for the tests: while an AddressSpaceLimit lives, this process may take only
// `more` bytes of address space beyond what it has, and an allocation past that fails.

#include <QFile>
#include <sys/resource.h>
#include <unistd.h>

class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(rlim_t more) {
        getrlimit(RLIMIT_AS, &old_);
        QFile statm(QStringLiteral("/proc/self/statm"));
        statm.open(QIODevice::ReadOnly);
        const auto pages = statm.readAll().split(' ').value(0).toULongLong();
        rlimit limit = old_;
        limit.rlim_cur =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + more;
        setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &old_); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    rlimit old_{};
};

// A sanitizer reserves far more address space than any such limit leaves.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool sanitizerReservesAddressSpace = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool sanitizerReservesAddressSpace = true;
#else
inline constexpr bool sanitizerReservesAddressSpace = false;
#endif
#else
inline constexpr bool sanitizerReservesAddressSpace = false;
#endif
