// What must hold for any text, pattern, number and environment.

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <limits>

#include "platform/JSONItem.h"
#include "platform/Mount.h"
#include "platform/MountTable.h"
#include "platform/RegEx.h"
#include "platform/SpecialFolder.h"
#include "support/TemporaryHome.h"
#include "support/TestRunner.h"

using namespace Qt::Literals::StringLiterals;
using Outcome = RegExMatch::Outcome;

/// A kernel's table of mounts, and an administrator's.
static MountTable mounts() {
  return {
      "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
      "30 22 0:40 / /mnt/a\\040b rw,relatime shared:7 master:2 - cifs //server/a rw\n"
      "31 22 0:41 / /auto/x rw - autofs systemd-1 rw\n32 22 0:42 / /auto/y rw - autofs systemd-1 rw\n"
      "33 32 0:43 / /auto/y rw - nfs4 server:/y rw\n34 22 0:44 / /mnt/nas rw - nfs4 server:/a rw\n"
      "35 34 0:45 / /mnt/nas/local rw - tmpfs tmpfs rw\n36 22 0:46 / /home/nas rw - newfs x rw\n"
      "37 22 0:47 / /run/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n",
      "#//server/n /mnt/no cifs\nUUID=1 / ext4 defaults 0 1\n//server/p\t/mnt/paper/ cifs noauto 0 0\n"
      "//server/a /mnt/a\\040b cifs ro 0 0\n//server/c /mnt/c\\+12\\7 cifs ro 0 0\nUUID=2 none swap sw 0 0\n"};
}

class tst_Bounds : public QObject {
  Q_OBJECT
 private slots:
  void whatIsNoJsonIsRefused() {
    const auto nested = [](const QByteArray& begin, int depth, const QByteArray& end) {
      return begin.repeated(depth) + '1' + end.repeated(depth);
    };
    const QByteArray many = '[' + "1,"_ba.repeated(1'000'000) + "1]";
    for (const QByteArray& text :
         {""_ba, "{} x"_ba, QByteArray("{}\0", 3), "{\"a\":1"_ba, "[1,]"_ba, "[01]"_ba, "[1e400]"_ba, "[1/*x*/]"_ba,
          "[\"\\ud83d\"]"_ba, "[\"\\ude00\"]"_ba, "[\"\xc0\xaf\"]"_ba, "[\"\xed\xa0\x80\"]"_ba, many,
          nested("[", 65, "]"), nested("[", 100'000, "]"), nested("{\"a\":", 65, "}")}) {
      QString error;
      QVERIFY2(!JSONItem::parse(text, &error) && !error.isEmpty(), text.left(20).constData());
    }
    QVERIFY(JSONItem::parse(nested("[", 64, "]")) && JSONItem::parse(nested("{\"a\":", 64, "}")));
    QByteArray members = "{";
    for (int i = 0; i < 100'000; ++i) members += "\"name" + QByteArray::number(i) + "\":0,";
    QVERIFY(JSONItem::parse(members + "\"last\":0}"));  // ends in the test's time only if each costs the same
  }

  void everyCharacterComesBack() {
    QString text(2, QChar::ByteOrderMark);  // which decoders like to drop at a beginning
    for (char32_t c = 0; c < 0x20000; ++c)
      if (!QChar::isSurrogate(c)) text += QString::fromUcs4(&c, 1);
    JSONItem object = JSONItem::object();
    object.set(text, JSONItem::text(text));
    const auto read = JSONItem::parse(object.ToString());
    QVERIFY(read && read->find(text));
    QCOMPARE(read->find(text)->toText(), text);
  }

  void searchesGiveTheMatchAndItsGroups() {
    const QString ns(200, u'n'), nm = u"(?:n|m)+?"_s;  // more work than the first, cheap search may do
    const std::tuple<QString, QString, QStringList> rows[] = {
        {u"PRÜF"_s, u"die prüfung.TXT"_s, {u"prüf"_s}},
        {u"(\\d+)-(\\d+)"_s, u"a12-3b"_s, {u"12-3"_s, u"12"_s, u"3"_s}},
        {u"^old"_s, u"scan old.txt"_s, {}},
        {u"x*"_s, u"abc"_s, {u""_s}},
        {u"("_s + nm + u")(\\d)"_s, ns + u'7', {ns + u'7', ns, u"7"_s}},
        {u"o"_s + nm + u'7', u"_o"_s + ns + u'7', {u"o"_s + ns + u'7'}},
        {nm + u"\\Q7."_s, ns + u"7."_s, {ns + u"7."_s}},
        {u"(?x) "_s + nm + u" 7 # seven"_s, ns + u'7', {ns + u'7'}},
        {u"(n)"_s + nm + u"7_\\1"_s, ns + u"7_n"_s, {ns + u"7_n"_s, u"n"_s}},
        {u"\\((?:(?:a|b)|(?R))*\\)"_s, u"(a(b))"_s, {u"(a(b))"_s}}};
    for (const auto& [pattern, subject, texts] : rows) {
      const RegExMatch match = RegEx(pattern).Search(subject);
      QVERIFY2(match.outcome == (texts.isEmpty() ? Outcome::NoMatch : Outcome::Match), qPrintable(pattern));
      QCOMPARE(match.texts, texts);
    }
  }

  // A search that gives up must never look like "no match", and must give up soon: without a bound most take from
  // 40 ms to years.
  void costlyPatternsAreGivenUp() {
    const QString name = QString(254, u'a') + u'!', brackets = u'(' + QString(200, u'a') + u"(b)"_s;
    QCOMPARE(RegEx(u"(*LIMIT_MATCH=4000000000)(a+)+$"_s).Search(name).outcome, Outcome::TooCostly);
    QCOMPARE(RegEx(u"\\((?:(?:a|b)|(?R))*\\)"_s).Search(brackets).outcome, Outcome::TooCostly);
    for (const QString& pattern :
         {u"(a+)+$"_s, u"(a|aa)+$"_s, u"[a-z]*[a-z]*[a-z]*[a-z]*[0-9]"_s, u"[a-f]{0,30}[a-f]{0,30}[a-f]{0,9}[0-9]"_s,
          u"(a*)\\1\\1b?[0-9]"_s, u"\\w{1,9}\\X++\\X"_s}) {
      const RegEx expression(pattern);
      qint64 bestNs = std::numeric_limits<qint64>::max();
      for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(expression.Search(name).outcome, Outcome::TooCostly);
        bestNs = std::min(bestNs, timer.nsecsElapsed());
      }
      // A hundred times the promise, for machines under load and sanitizers.
      QVERIFY2(bestNs < 10'000'000, qPrintable(u"%1: %2 ns"_s.arg(pattern).arg(bestNs)));
    }
  }

  void errorsArePlacedInTheGivenPattern() {
    // The last one would close the program's own group.
    for (const QString& pattern : {u"ab(c"_s, u"*.txt"_s, u"a)|(b"_s}) {
      const RegEx expression(pattern);
      QVERIFY(!expression.isValid() && !expression.errorString().isEmpty());
      QCOMPARE(expression.errorOffset(), QRegularExpression(pattern).patternErrorOffset());
      QCOMPARE(expression.Search(pattern).outcome, Outcome::NoMatch);
    }
  }

  void aMountPointThatIsMissingIsFound() {
    // The path, where it was mounted at the last look, and what is missing.
    const std::array<QByteArray, 3> rows[] = {{"/mnt/a b/in", "/mnt/a b", ""},
                                              {"/srv/in", "", ""},
                                              {"/srv/press/in", "/srv/press", "/srv/press"},
                                              {"/srv/press2", "/srv/press", ""},  // only begins alike
                                              {"/mnt/a b/in", "/mnt", ""},        // another mount came on top
                                              {"/mnt/no/in", "", ""},
                                              {"/mnt/paper", "", "/mnt/paper"},  // in the administrator's table
                                              {"/mnt/c\\+12\\7/in", "", "/mnt/c\\+12\\7"},  // nothing is escaped there
                                              {"/auto/x/in", "/auto/x", "/auto/x"},
                                              {"/auto/y/in", "/auto/y", ""},
                                              {"/srv/other", "/mnt/a b", ""}};
    for (const auto& [path, remembered, missing] : rows) QCOMPARE(mounts().missingFor(path, remembered), missing);
  }

  void noLoginIsShownOfAnAddress() {
    for (const auto& [url, shown] : {std::pair(u" smb://host:445/a b "_s, u"smb://host:445/a b"_s),
                                     {u"davs://me:secret@host/x@y"_s, u"davs://host/x@y"_s},
                                     {u"sftp://me@host"_s, u"sftp://host"_s},
                                     {u"smb://user:pa/s:s@s@server/share"_s, u"smb://server/share"_s},
                                     {u"smb://user:/pass@server/share"_s, u"smb://server/share"_s},
                                     {u"smb://user:66000/1@server/share"_s, u"smb://server/share"_s},
                                     {u"smb://host:445/a@b"_s, u"smb://host:445/a@b"_s},
                                     {u"smb://[fe80::1]/a@b"_s, u"smb://[fe80::1]/a@b"_s},
                                     {u"me@host"_s, u"me@host"_s}})
      QCOMPARE(shareForDisplay(url), shown);
  }

  void addressesReachTheMountServiceInItsOwnForm() {
    for (const auto& [url, taken] : {std::pair(u"smb://host:445/a b/%20"_s, u"smb://host:445/a%20b/%20"_s),
                                     {u"nfs://host:/srv/a b"_s, u"nfs://host/srv/a%20b"_s},
                                     {u"NFS://[fe80::1]:2049/srv"_s, u"NFS://[fe80::1]/srv"_s},
                                     {u"nfs://[fe80::2049]/srv:/x:2049/"_s, u"nfs://[fe80::2049]/srv:/x:2049/"_s},
                                     {u"nfs://host:12049/srv"_s, u"nfs://host:12049/srv"_s},
                                     {u"sftp://host:2049/srv"_s, u"sftp://host:2049/srv"_s}})
      QCOMPARE(shareForService(url), taken);
  }

  // A date limit is stored as seconds and compared with file dates in nanoseconds; it must not move on the way.
  void secondsReadBackAsTheSameMoment() {
    for (int i = 0; i < 10'000; ++i) {
      const qint64 ns = 1'700'000'000'000'000'000 + i * 7'919'993'311'777;
      const double seconds = secondsOf(ns);
      QCOMPARE(Date::fromTotalSeconds(seconds).TotalSeconds(), seconds);
      QVERIFY(std::abs(Date::fromTotalSeconds(seconds).nanoseconds() - ns) <= 120);
      QVERIFY(secondsOf(1'699'999'999'999'995'000 + i) <= secondsOf(1'699'999'999'999'995'001 + i));
    }
    QCOMPARE(Date::fromTotalSeconds(std::nan("")).nanoseconds(), 0);
    QCOMPARE(Date::fromTotalSeconds(1e300).nanoseconds(), 9'200'000'000'000'000'000);
  }

  void foldersFollowTheEnvironment() {
    const TemporaryHome home;
    for (const char* const value : {"/srv/x", "", "relative"}) {
      for (const char* const name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) qputenv(name, value);
      const bool usual = *value != '/';
      QCOMPARE(SpecialFolder::ApplicationData().Parent().NativePath(),
               usual ? home.path(u".local/share"_s) : u"/srv/x"_s);
      QCOMPARE(SpecialFolder::Preferences().Parent().NativePath(), usual ? home.path(u".config"_s) : u"/srv/x"_s);
    }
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
    for (const char* const path :
         {"/mnt/nas", "/mnt/nas/local/x", "/mnt/nas/..", "/auto/x", "/run/gvfs/x", "/home/nas", "/mnt/./x/../nas"})
      QVERIFY2(mounts().leadsToShare(path), path);
    for (const char* const path : {"/", "/mnt", "/mnt/nas2", "/mnt/x/../../home"})
      QVERIFY2(!mounts().leadsToShare(path), path);
    const QByteArray at = home.path().toUtf8() + '/';
    for (const char* const path : {"over a link", "over two links/x", "no/../over a link"})
      QVERIFY2(mounts().leadsToShare(at + path), path);
    for (const char* const path : {"", "no", "in a circle/x", "back/x"})
      QVERIFY2(!mounts().leadsToShare(at + path), path);
  }
};

VANTRY_TEST(tst_Bounds);
#include "tst_Bounds.moc"
