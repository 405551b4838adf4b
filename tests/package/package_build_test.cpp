// How the package is built: its binary hardened as Debian's packages are, the same bytes
// from every run of cpack on the same sources, every date in it the one the sources give,
// and its changelog the list of releases that the metadata shows.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "package_support.h"

namespace goldfinch {
namespace {

// Makes the package of the build into `folder` with `environment`; its path.
QString MakePackage(const QString& folder, const QProcessEnvironment& environment) {
  const Finished run = RunWith(
      GOLDFINCH_CPACK, {"-G", "DEB", "--config", QString(GOLDFINCH_BUILD_DIR) + "/CPackConfig.cmake", "-B", folder},
      environment);
  EXPECT_EQ(run.exit_code, 0) << run.out.toStdString() << run.err.toStdString();
  const QStringList debs = QDir(folder).entryList({"*.deb"}, QDir::Files);
  return debs.size() == 1 ? QDir(folder).filePath(debs.front()) : QString();
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The dates of the package's files, as `tar` lists them, one a line.
QStringList FileDates(const QString& deb) {
  const QString listing = Tool("sh", {"-c", "dpkg-deb --fsys-tarfile \"$1\" | tar -tv --full-time", "sh", deb});
  QStringList dates;
  for (const QString& line : listing.split('\n', Qt::SkipEmptyParts))
    dates << line.section(' ', 3, 4, QString::SectionSkipEmpty);
  return dates;
}

// Whether the C library's start files, linked into every program, are marked for control
// flow protection; where they are not (Debian 12), no program can be marked as a whole.
bool StartFilesAreMarkedForControlFlowProtection() {
  const QString start_file = Tool("gcc", {"-print-file-name=Scrt1.o"}).trimmed();
  return Tool("readelf", {"-n", start_file}).contains("x86 feature: IBT, SHSTK");
}

TEST_F(Package, BinaryIsHardenedAsDebiansPackagesAre) {
  const Finished run = RunWith("hardening-check", {Unpacked("usr/bin/goldfinch")}, Plain());
  const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts).mid(1);
  EXPECT_GE(lines.size(), 7) << run.out.toStdString();
  for (const QString& line : lines) {
    if (line.startsWith(" Control flow integrity:") && !StartFilesAreMarkedForControlFlowProtection()) continue;
    EXPECT_TRUE(line.contains(": yes")) << line.toStdString();
  }
  // The program's own code is built for control flow protection all the same.
  EXPECT_TRUE(Tool("objdump", {"-d", "--no-show-raw-insn", Unpacked("usr/bin/goldfinch")}).contains("endbr64"));
}

TEST_F(Package, SameSourcesMakeTheSameBytes) {
  QProcessEnvironment environment = Plain();
  environment.remove("SOURCE_DATE_EPOCH");
  const QString first = MakePackage(Work("first"), environment);
  const QString second = MakePackage(Work("second"), environment);
  ASSERT_FALSE(first.isEmpty() || second.isEmpty());
  EXPECT_TRUE(Bytes(first) == Bytes(second)) << "two runs of cpack made different packages";
  EXPECT_TRUE(Bytes(first) == Bytes(deb_)) << "the package of the tests differs from a new one";

  // Unset, the date is that of the last commit; set, it is SOURCE_DATE_EPOCH.
  const Finished commit = RunWith("git", {"-C", GOLDFINCH_SOURCE_DIR, "log", "-1", "--format=%ct"}, Plain());
  const struct {
    const char* what;
    QString epoch;
    QString deb;
  } cases[] = {
      {"the last commit", QString::fromUtf8(commit.out).trimmed(), first},
      {"SOURCE_DATE_EPOCH", "1700000000", {}},
  };
  for (const auto& test : cases) {
    if (test.epoch.isEmpty()) continue;  // not a git checkout
    QString deb = test.deb;
    if (deb.isEmpty()) {
      environment.insert("SOURCE_DATE_EPOCH", test.epoch);
      deb = MakePackage(Work("dated"), environment);
    }
    const QString date =
        QDateTime::fromSecsSinceEpoch(test.epoch.toLongLong(), Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
    const QStringList dates = FileDates(deb);
    ASSERT_FALSE(dates.isEmpty()) << test.what;
    EXPECT_EQ(dates.filter(date).size(), dates.size()) << test.what << ": " << dates.join(", ").toStdString();
  }
}

TEST_F(Package, ChangelogKeepsEveryReleaseAndTheMetadataShowsThem) {
  const QString changelog =
      Tool("sh", {"-c", "gzip -dc \"$1\"", "sh", Unpacked("usr/share/doc/goldfinch/changelog.gz")});
  const QRegularExpression heading("^goldfinch \\(([^)]+)\\) ", QRegularExpression::MultilineOption);
  QStringList versions;
  for (auto match = heading.globalMatch(changelog); match.hasNext();) versions << match.next().captured(1);
  ASSERT_FALSE(versions.isEmpty());
  EXPECT_EQ(versions.front().toStdString(), GOLDFINCH_PROJECT_VERSION);
  EXPECT_TRUE(versions.contains("1.0.0")) << versions.join(' ').toStdString();

  QFile metainfo(Unpacked("usr/share/metainfo/org.example.goldfinch.metainfo.xml"));
  ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
  const QRegularExpression release("<release version=\"([^\"]+)\" date=\"\\d{4}-\\d\\d-\\d\\d\"/>");
  QStringList released;
  for (auto match = release.globalMatch(QString::fromUtf8(metainfo.readAll())); match.hasNext();) {
    released << match.next().captured(1);
  }
  EXPECT_EQ(released, versions);
}

}  // namespace
}  // namespace goldfinch
