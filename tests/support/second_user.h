// A second user of the machine for the tests that need one (another user's files, a
// folder its owner cannot read): made with useradd when the tests run as root, removed
// again by userdel when the test ends; and goldfinch run as that user.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include "goldfinch_process.h"
#include "non_regular_files.h"

namespace goldfinch {

class SecondUser {
 public:
  // Only root can make a user; made() is false otherwise, or when useradd failed.
  SecondUser() : name_(QStringLiteral("gf%1").arg(QCoreApplication::applicationPid())) {
    if (::geteuid() != 0) return;
    const int made =
        QProcess::execute("useradd", {"--no-create-home", "--user-group", "--shell", "/usr/sbin/nologin", name_});
    const passwd* entry = made == 0 ? ::getpwnam(name_.toLocal8Bit().constData()) : nullptr;
    if (entry == nullptr) return;
    uid_ = entry->pw_uid;
    gid_ = entry->pw_gid;
    made_ = true;
  }
  ~SecondUser() {
    if (made_) QProcess::execute("userdel", {name_});
  }
  SecondUser(const SecondUser&) = delete;
  SecondUser& operator=(const SecondUser&) = delete;

  bool made() const { return made_; }
  uid_t uid() const { return uid_; }
  gid_t gid() const { return gid_; }

  // Gives `path` to this user.
  void Own(const QString& path) const {
    EXPECT_EQ(::lchown(QFile::encodeName(path).constData(), uid_, gid_), 0) << path.toStdString();
  }

  // Runs goldfinch as this user, with GOLDFINCH_DATA_DIR = data_dir.
  Outcome RunGoldfinch(const QStringList& arguments, const QString& data_dir) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("GOLDFINCH_DATA_DIR", data_dir);
    environment.insert("HOME", "/nonexistent");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory("/");
    const uid_t uid = uid_;
    const gid_t gid = gid_;
    process.setChildProcessModifier([uid, gid] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(127);
    });
    process.start(GOLDFINCH_BINARY, arguments);
    const bool ended = process.waitForFinished(kSpecialFileTimeLimitMs);
    if (!ended) process.kill();
    process.waitForFinished();
    return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
  }

 private:
  QString name_;
  bool made_ = false;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
};

}  // namespace goldfinch
