// The Debian package of the release build: its control fields, its files where Debian
// wants them (and every file the install rules put under the prefix), the validators of
// the menu entry, the metadata and the package, the unpacked program and its menu entry's
// actions at work, and where the tests run as root a real install and removal.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

#include "package_support.h"

namespace goldfinch {
namespace {

// Where a desktop would find `program` on the PATH of `environment`.
QString OnPath(const QString& program, const QProcessEnvironment& environment) {
  return QStandardPaths::findExecutable(program, environment.value("PATH").split(':', Qt::SkipEmptyParts));
}

// Whether dpkg has the package installed now.
bool PackageInstalled() {
  return RunWith("dpkg-query", {"-W", "-f=${Status}", "goldfinch"}, Plain()).out.endsWith(" installed");
}

// The desktop group of the action named `name` ("Desktop Action ID").
QString ActionGroup(const QString& file, const QString& name) {
  for (const QString& id : DesktopValue(file, "Desktop Entry", "Actions").split(';', Qt::SkipEmptyParts)) {
    if (DesktopValue(file, "Desktop Action " + id, "Name") == name) return "Desktop Action " + id;
  }
  return {};
}

// The program at `program` draws its texts in the Liberation Sans it loads itself: with a
// font configuration that offers no font its dialogs come out as with the system's, and
// with the font's folder hidden too it says so in one line.
void ExpectDrawsWithItsOwnFont(const QString& program, const QString& work) {
  ASSERT_TRUE(QDir().mkpath(work));
  const QString no_fonts = QDir(work).filePath("no-fonts.conf");
  QFile config(no_fonts);
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  config.close();
  QProcessEnvironment environment = Plain();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("GOLDFINCH_DATA_DIR", work);
  for (const char* dialog : {"dialog:About", "dialog:DIALOG_1"}) {
    const QStringList render = {"render", dialog, "--format", "png", "--output", "-"};
    const Finished with_system_fonts = RunWith(program, render, environment);
    environment.insert("FONTCONFIG_FILE", no_fonts);
    const Finished without_fonts = RunWith(program, render, environment);
    environment.remove("FONTCONFIG_FILE");
    EXPECT_EQ(without_fonts.exit_code, 0) << without_fonts.err.toStdString();
    EXPECT_EQ(without_fonts.err.toStdString(), "") << dialog;
    EXPECT_TRUE(!without_fonts.out.isEmpty() && without_fonts.out == with_system_fonts.out) << dialog;
  }
  environment.insert("FONTCONFIG_FILE", no_fonts);
  const QString hidden = "mount -t tmpfs none /usr/share/fonts/truetype/liberation2 && exec \"$@\"";
  const Finished missing = RunWith(
      "unshare", {"-m", "sh", "-c", hidden, "sh", program, "render", "main", "--format", "png", "--output", "-"},
      environment);
  EXPECT_EQ(missing.exit_code, 0) << missing.err.toStdString();
  EXPECT_EQ(missing.err.count('\n'), 1) << missing.err.toStdString();
  EXPECT_TRUE(missing.err.contains("Liberation Sans") && missing.err.contains("fonts-liberation2"))
      << missing.err.toStdString();
}

TEST_F(Package, ControlFieldsComeFromTheProject) {
  const QString architecture = Tool("dpkg", {"--print-architecture"}).trimmed();
  const struct {
    const char* field;
    QString pattern;
  } cases[] = {
      {"Package", "^goldfinch$"},
      {"Version", "^" + QRegularExpression::escape(GOLDFINCH_PROJECT_VERSION) + "$"},
      {"Architecture", "^" + architecture + "$"},
      {"Section", "^utils$"},
      {"Maintainer", "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$"},
      // Found from the binary's libraries, not kept by hand.
      {"Depends", "(^|, )libqt6widgets6 \\(>= [0-9.]+\\)(,|$)"},
      {"Depends", "(^|, )libc6 \\(>= [0-9.]+\\)(,|$)"},
      // The font the screens are laid out for, which the program loads from its files.
      {"Depends", "(^|, )fonts-liberation2(,|$)"},
      // The default sans of a Debian desktop, for the menu bar and the button captions.
      {"Depends", "(^|, )fonts-dejavu-core(,|$)"},
      {"Recommends", "^xdg-utils$"},
      {"Description", "^\\S.*\n \\S"},
  };
  for (const auto& test : cases) {
    const QString value = Tool("dpkg-deb", {"-f", deb_, test.field}).trimmed();
    EXPECT_TRUE(QRegularExpression(test.pattern).match(value).hasMatch()) << test.field << ": " << value.toStdString();
  }
}

TEST_F(Package, FilesAreWhereTheyBelong) {
  const QSet<QString> files = FilesUnder(unpacked_.path());
  const struct {
    const char* path;
    bool executable;
  } cases[] = {
      {"usr/bin/goldfinch", true},
      {"usr/share/applications/org.example.goldfinch.desktop", false},
      {"usr/share/icons/hicolor/32x32/apps/goldfinch.png", false},
      {"usr/share/icons/hicolor/48x48/apps/goldfinch.png", false},
      {"usr/share/icons/hicolor/scalable/apps/goldfinch.svg", false},
      {"usr/share/icons/hicolor/64x64/apps/goldfinch.png", false},
      {"usr/share/icons/hicolor/128x128/apps/goldfinch.png", false},
      {"usr/share/metainfo/org.example.goldfinch.metainfo.xml", false},
      {"usr/share/doc/goldfinch/copyright", false},
      {"usr/share/doc/goldfinch/changelog.gz", false},
      {"usr/share/man/man1/goldfinch.1.gz", false},
      {"usr/share/bash-completion/completions/goldfinch", false},
  };
  for (const auto& test : cases) {
    const QFileInfo file(Unpacked(test.path));
    EXPECT_TRUE(files.contains(test.path)) << test.path;
    EXPECT_EQ(file.isExecutable(), test.executable) << test.path;
  }
  EXPECT_TRUE(Tool("file", {"-b", Unpacked("usr/share/icons/hicolor/scalable/apps/goldfinch.svg")}).startsWith("SVG"));
  for (const QString size : {"32", "48", "64", "128"}) {
    const QString icon = Unpacked("usr/share/icons/hicolor/" + size + "x" + size + "/apps/goldfinch.png");
    const QString described = Tool("file", {"-b", icon});
    EXPECT_TRUE(described.contains(size + " x " + size)) << described.toStdString();
  }

  // The package holds what the install rules install, under /usr, manual pages compressed.
  Tool("cmake", {"--install", GOLDFINCH_BUILD_DIR, "--prefix", Work("usr")});
  QSet<QString> installed;
  for (const QString& file : FilesUnder(work_.path())) {
    installed.insert(file.startsWith("usr/share/man/") ? file + ".gz" : file);
  }
  EXPECT_EQ(files, installed) << "packaged: " << QStringList(files.values()).join(' ').toStdString()
                              << "\ninstalled: " << QStringList(installed.values()).join(' ').toStdString();
}

TEST_F(Package, ValidatorsPass) {
  // Pedantic, and without a note: hints and infos count as much as errors.
  for (const QString& entry : QDir(Unpacked("usr/share/applications")).entryList({"*.desktop"})) {
    EXPECT_EQ(Tool("desktop-file-validate", {Unpacked("usr/share/applications/" + entry)}).toStdString(), "")
        << entry.toStdString();
  }
  const QStringList metainfo = QDir(Unpacked("usr/share/metainfo")).entryList({"*.metainfo.xml"});
  ASSERT_EQ(metainfo.size(), 1);
  const QString validated =
      Tool("appstreamcli", {"validate", "--pedantic", "--no-net", Unpacked("usr/share/metainfo/" + metainfo.front())});
  EXPECT_EQ(validated.trimmed().toStdString(), "✔ Validation was successful.");

  // lintian, pedantic, with its informational tags too, has nothing to say.
  const Finished lintian =
      RunWith("lintian", {"--pedantic", "--display-info", "--fail-on", "error,warning,info,pedantic", deb_}, Plain());
  EXPECT_EQ(lintian.exit_code, 0) << lintian.out.toStdString() << lintian.err.toStdString();
  EXPECT_EQ(lintian.out.toStdString(), "");
}

TEST_F(Package, MetadataNamesWhatThePackageHolds) {
  const QString metainfo = Unpacked("usr/share/metainfo/org.example.goldfinch.metainfo.xml");
  QFile file(metainfo);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString xml = QString::fromUtf8(file.readAll());
  const auto named = [&](const char* tag) {
    const QRegularExpressionMatch match = QRegularExpression(QString("<%1[^>]*>([^<]+)</%1>").arg(tag)).match(xml);
    return match.hasMatch() ? match.captured(1) : QString();
  };
  EXPECT_EQ(named("id") + ".metainfo.xml", QFileInfo(metainfo).fileName());
  EXPECT_TRUE(QFile::exists(Unpacked("usr/share/applications/" + named("launchable"))))
      << named("launchable").toStdString();
  EXPECT_TRUE(QFileInfo(Unpacked("usr/bin/" + named("binary"))).isExecutable()) << named("binary").toStdString();
  EXPECT_EQ(named("launchable"), named("id") + ".desktop");
  EXPECT_FALSE(named("developer_name").isEmpty());
  EXPECT_TRUE(xml.contains(QRegularExpression("<url type=\"homepage\">https://[^<]+</url>")));
  const QString desktop = Unpacked("usr/share/applications/" + named("launchable"));
  const QString icon = DesktopValue(desktop, "Desktop Entry", "Icon");
  EXPECT_TRUE(QFile::exists(Unpacked("usr/share/icons/hicolor/32x32/apps/" + icon + ".png"))) << icon.toStdString();
}

TEST_F(Package, UnpackedProgramAndItsMenuActionsWork) {
  ASSERT_TRUE(QDir().mkpath(Work("browser")) && QDir().mkpath(Work("data")));
  const FakeBrowser browser(Work("browser"));
  QProcessEnvironment environment = Plain();
  environment.remove("QT_QPA_PLATFORM");
  environment.insert("PATH", Unpacked("usr/bin") + ":" + browser.Folder() + ":/usr/bin:/bin");
  environment.insert("GOLDFINCH_DATA_DIR", Work("data"));
  environment.insert("XDG_CACHE_HOME", Work("cache"));

  const struct {
    QStringList arguments;
    QString output_starts;
  } cases[] = {
      {{"--version"}, QStringLiteral("goldfinch %1\n").arg(GOLDFINCH_PROJECT_VERSION)},
      {{"report"}, "GOLDFINCH DRAW REPORT\n"},
  };
  for (const auto& test : cases) {
    const Finished run = RunWith(Unpacked("usr/bin/goldfinch"), test.arguments, environment);
    EXPECT_EQ(run.exit_code, 0) << test.arguments.join(' ').toStdString() << ": " << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(test.output_starts.toUtf8())) << run.out.left(200).toStdString();
  }

  // The menu entry starts the program by name; its "Draw report" action opens the report.
  const QString desktop = Unpacked("usr/share/applications/org.example.goldfinch.desktop");
  EXPECT_EQ(DesktopValue(desktop, "Desktop Entry", "Exec"), "goldfinch");
  const QString action = ActionGroup(desktop, "Draw report");
  ASSERT_FALSE(action.isEmpty());
  const QStringList command = DesktopValue(desktop, action, "Exec").split(' ', Qt::SkipEmptyParts);
  ASSERT_FALSE(command.isEmpty());
  const Finished run = RunWith(OnPath(command.front(), environment), command.mid(1), environment);
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  const std::optional<QStringList> opened = browser.WaitForRecord();
  ASSERT_TRUE(opened) << "the browser was not started";
  const QString page = Work("cache/goldfinch/report.html");
  EXPECT_EQ(opened->join('\n').toStdString(), ("QT_QPA_PLATFORM=(unset)\n" + page).toStdString());
  QFile written(page);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains("<html")) << page.toStdString();
}

// As root, on a machine without the package: apt-get installs it, its menu entry starts
// the installed program, and apt-get remove takes every file of it away again. A mark
// tells the cleanup after the tests to purge the package should this test not get so far.
TEST_F(Package, InstallsAndRemovesForReal) {
  if (geteuid() != 0) GTEST_SKIP() << "installing needs root";
  if (PackageInstalled()) {
    GTEST_SKIP() << "goldfinch is installed on this machine already; it is left alone";
  }
  {
    QFile mark(GOLDFINCH_INSTALLED_MARK);
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
  }
  QProcessEnvironment apt = Plain();
  apt.insert("DEBIAN_FRONTEND", "noninteractive");
  const QStringList quiet = {"-y", "-q", "--no-install-recommends", "-o", "DPkg::Lock::Timeout=300"};
  const Finished install =
      RunWith("apt-get", QStringList{"install"} + quiet + QStringList{QFileInfo(deb_).absoluteFilePath()}, apt);
  ASSERT_EQ(install.exit_code, 0) << install.out.toStdString() << install.err.toStdString();

  const QStringList listed = Tool("dpkg-query", {"-L", "goldfinch"}).split('\n', Qt::SkipEmptyParts);
  QStringList files;
  for (const QString& path : listed) {
    if (QFileInfo(path).isFile()) files << path;
  }
  EXPECT_EQ(files.size(), FilesUnder(unpacked_.path()).size()) << listed.join(' ').toStdString();

  // The menu entry's command, found on the PATH as a desktop finds it, with no display.
  ASSERT_TRUE(QDir().mkpath(Work("data")));
  QProcessEnvironment desktop = Plain();
  desktop.insert("QT_QPA_PLATFORM", "offscreen");
  desktop.insert("GOLDFINCH_DATA_DIR", Work("data"));
  desktop.insert("PATH", "/usr/local/bin:/usr/bin:/bin");
  const QString exec = DesktopValue("/usr/share/applications/org.example.goldfinch.desktop", "Desktop Entry", "Exec");
  QProcess program;
  program.setProcessEnvironment(desktop);
  program.start(OnPath(exec, desktop), {});
  ASSERT_TRUE(program.waitForStarted());
  EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(program.processId())).symLinkTarget(), "/usr/bin/goldfinch");
  // The program takes its data folder's lock as it starts and holds it while it runs.
  QDeadlineTimer limit(60000);
  while (!QFile::exists(Work("data/goldfinch.lock")) && !limit.hasExpired() && program.state() == QProcess::Running) {
    QThread::msleep(20);
  }
  EXPECT_TRUE(QFile::exists(Work("data/goldfinch.lock"))) << program.readAllStandardError().toStdString();
  EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
  program.terminate();
  if (!program.waitForFinished(60000)) program.kill();
  program.waitForFinished();
  ExpectDrawsWithItsOwnFont("/usr/bin/goldfinch", Work("fonts"));

  const Finished remove = RunWith("apt-get", QStringList{"remove"} + quiet + QStringList{"goldfinch"}, apt);
  ASSERT_EQ(remove.exit_code, 0) << remove.out.toStdString() << remove.err.toStdString();
  for (const QString& path : listed) {
    const QFileInfo left(path);
    // Folders such as /usr/share/icons belong to other packages too; the package's own go.
    const bool shared_folder = left.isDir() && !path.contains("goldfinch");
    EXPECT_TRUE(!left.exists() || shared_folder) << path.toStdString() << " is left";
  }
  EXPECT_FALSE(PackageInstalled());
  QFile::remove(GOLDFINCH_INSTALLED_MARK);
}

}  // namespace
}  // namespace goldfinch
