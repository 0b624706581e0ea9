// Which mount point a path lies under, and which one it misses.

#include <QTemporaryDir>
#include <QTest>

#include "platform/Mount.h"
#include "platform/MountTable.h"
#include "support/TestRunner.h"

using namespace Qt::Literals::StringLiterals;

class tst_MountTable : public QObject {
  Q_OBJECT
 private slots:
  void aMountPointThatIsMissing_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("remembered");
    QTest::addColumn<QByteArray>("missing");
    const auto row = [](const char* label, const char* path, const char* remembered, const char* missing) {
      QTest::newRow(label) << QByteArray(path) << QByteArray(remembered) << QByteArray(missing);
    };
    row("mounted as it was", "/mnt/a b/in", "/mnt/a b", "");
    row("an ordinary folder", "/srv/in", "", "");
    row("was mounted at the last look", "/srv/press/in", "/srv/press", "/srv/press");
    row("a folder that only begins alike", "/srv/press2", "/srv/press", "");
    row("another mount came on top", "/mnt/a b/in", "/mnt", "");
    row("in the administrator's table and not mounted", "/mnt/paper", "", "/mnt/paper");
    row("an automounter that could not mount", "/auto/x/in", "/auto/x", "/auto/x");
    row("an automounter that has mounted", "/auto/y/in", "/auto/y", "");
    row("leads elsewhere now", "/srv/other", "/mnt/a b", "");
  }
  void aMountPointThatIsMissing() {
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, remembered);
    const MountTable table(
        "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "30 22 0:40 / /mnt/a\\040b rw,relatime shared:7 master:2 - cifs //server/a rw\n"
        "31 22 0:41 / /auto/x rw - autofs systemd-1 rw\n"
        "32 22 0:42 / /auto/y rw - autofs systemd-1 rw\n"
        "33 32 0:43 / /auto/y rw - nfs4 server:/y rw\n",
        "# a comment /mnt/no x\nUUID=1 / ext4 defaults 0 1\n//server/p\t/mnt/paper/ cifs noauto 0 0\n"
        "//server/a /mnt/a\\040b cifs ro 0 0\nUUID=2 none swap sw 0 0\n");
    QTEST(table.missingFor(path, remembered), "missing");
  }

  void aPathThatLeadsToAShare() {
    const QTemporaryDir home;
    const auto link = [&](const char* target, const char* name) {
      if (!QFile::link(QString::fromUtf8(target), home.filePath(QString::fromUtf8(name)))) qFatal("no link");
    };
    link("/mnt/nas/in", "over a link");
    link("over a link", "over two links");
    link("in a circle", "in a circle");
    link("..", "back");
    const MountTable table(
        "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n30 22 0:40 / /mnt/nas rw - nfs4 server:/a rw\n"
        "31 30 0:41 / /mnt/nas/local rw - tmpfs tmpfs rw\n32 22 0:42 / /auto rw - autofs systemd-1 rw\n"
        "33 22 0:43 / /run/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n34 22 0:44 / /home/nas rw - newfs x rw\n",
        "");
    for (const char* const path :
         {"/mnt/nas", "/mnt/nas/local/x", "/mnt/nas/..", "/auto", "/run/gvfs/x", "/home/nas", "/mnt/./x/../nas"})
      QVERIFY2(table.leadsToShare(path), path);
    for (const char* const path : {"/", "/mnt", "/mnt/nas2", "/mnt/x/../../home"})
      QVERIFY2(!table.leadsToShare(path), path);
    const QByteArray at = home.path().toUtf8() + '/';
    for (const char* const path : {"over a link", "over two links/x", "no/../over a link"})
      QVERIFY2(table.leadsToShare(at + path), path);
    for (const char* const path : {"", "no", "in a circle/x", "back/x"}) QVERIFY2(!table.leadsToShare(at + path), path);
  }

  void whatIsShownOfAnAddress_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("shown");
    QTest::newRow("as it is") << u" smb://host:445/a b "_s << u"smb://host:445/a b"_s;
    QTest::newRow("login and password") << u"davs://me:secret@host/x@y"_s << u"davs://host/x@y"_s;
    QTest::newRow("a server alone") << u"sftp://me@host"_s << u"sftp://host"_s;
    QTest::newRow("no address") << u"me@host"_s << u"me@host"_s;
  }
  void whatIsShownOfAnAddress() {
    QFETCH(QString, url);
    QTEST(shareForDisplay(url), "shown");
  }
};

VANTRY_TEST(tst_MountTable);
#include "tst_MountTable.moc"
