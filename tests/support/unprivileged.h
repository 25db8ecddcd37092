// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Permissions for the tests whoever runs them: while an Unprivileged lives, a test run by the
// superuser acts on files as the user nobody, whom a read-only folder binds; for anyone else
// it changes nothing.

#include <QFile>
#include <QString>
#include <sys/types.h>
#include <unistd.h>

class Unprivileged {
public:
    static constexpr uid_t nobody = 65534;

    Unprivileged() : active_(::geteuid() == 0) {
        if (active_ && (::setegid(nobody) != 0 || ::seteuid(nobody) != 0))
            qFatal("cannot act as nobody");
    }
    ~Unprivileged() {
        if (active_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot act as the superuser again");
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // Gives `path` to nobody when the superuser runs the test, so that its permissions are
    // nobody's to obey.
    static bool giveAway(const QString& path) {
        return ::geteuid() != 0 ||
               ::chown(QFile::encodeName(path).constData(), nobody, nobody) == 0;
    }

private:
    bool active_;
};
