// Which mount point a path lies under, and which one it misses.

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

  void whatIsShownOfAnAddress_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("shown");
    QTest::newRow("as it is") << u" smb://host:445/a b "_s << u"smb://host:445/a b"_s;
    QTest::newRow("login and password") << u"davs://me:secret@host/x@y"_s << u"davs://host/x@y"_s;
    QTest::newRow("a server alone") << u"sftp://me@host"_s << u"sftp://host"_s;
    QTest::newRow("a slash in the password") << u"smb://user:pa/s:s@s@server/share"_s << u"smb://server/share"_s;
    QTest::newRow("a slash before it") << u"smb://user:/pass@server/share"_s << u"smb://server/share"_s;
    QTest::newRow("more than a port") << u"smb://user:66000/1@server/share"_s << u"smb://server/share"_s;
    QTest::newRow("a port") << u"smb://host:445/a@b"_s << u"smb://host:445/a@b"_s;
    QTest::newRow("a numeric server") << u"smb://[fe80::1]/a@b"_s << u"smb://[fe80::1]/a@b"_s;
    QTest::newRow("no address") << u"me@host"_s << u"me@host"_s;
  }
  void whatIsShownOfAnAddress() {
    QFETCH(QString, url);
    QTEST(shareForDisplay(url), "shown");
  }
};

VANTRY_TEST(tst_MountTable);
#include "tst_MountTable.moc"
