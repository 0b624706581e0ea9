#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

#include "PracticeClient.h"
#include "practice/PracticeService.h"
#include "support/TestRunner.h"

using namespace Qt::Literals::StringLiterals;
using Certificates::Flaw;

class tst_Certificates : public QObject {
  Q_OBJECT

 private slots:
  void keepsWhatItMade();
  void makesDamagedOnesAnew_data();
  void makesDamagedOnesAnew();
  void makesOneThatEndsAnew();
  void aClientRefusesEachFlaw_data();
  void aClientRefusesEachFlaw();
};

static QByteArray content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_Certificates::keepsWhatItMade() {
  const QTemporaryDir dir;
  const QString folder = dir.filePath(u"tls/practice"_s);
  const Certificates::StoredIdentity first = Certificates::ensure(folder), second = Certificates::ensure(folder);
  QCOMPARE(first.error, QString());
  QVERIFY(!first.server.keyPem.isEmpty());
  QCOMPARE(second.server.keyPem, first.server.keyPem);
  QCOMPARE(second.caFile, first.caFile);
  QCOMPARE(QFileInfo(folder + u"/server.key"_s).permissions() & 0x77, QFile::Permissions());
  QCOMPARE(QFileInfo(folder).permissions() & 0x77, QFile::Permissions());
  // The authority's key must not be anywhere.
  QVERIFY(!content(first.caFile).contains("PRIVATE KEY"));
  QVERIFY(!content(folder + u"/server.pem"_s).contains("PRIVATE KEY"));
}

void tst_Certificates::makesDamagedOnesAnew_data() {
  QTest::addColumn<QString>("victim");
  QTest::addColumn<QByteArray>("damage");
  const QTemporaryDir other;
  const Certificates::StoredIdentity stranger = Certificates::make(other.path());
  QTest::newRow("the key is cut off") << u"server.key"_s << QByteArray("-----BEGIN PRIVATE KEY-----\nMIGH\n");
  QTest::newRow("the key is another's") << u"server.key"_s << stranger.server.keyPem;
  QTest::newRow("the authority is another") << u"ca.pem"_s << content(stranger.caFile);
  QTest::newRow("the certificate is empty") << u"server.pem"_s << QByteArray();
}

void tst_Certificates::makesDamagedOnesAnew() {
  QFETCH(QString, victim);
  QFETCH(QByteArray, damage);
  const QTemporaryDir dir;
  const Certificates::StoredIdentity before = Certificates::ensure(dir.path());
  QFile file(dir.filePath(victim));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(damage);
  file.close();
  const Certificates::StoredIdentity after = Certificates::ensure(dir.path());
  QCOMPARE(after.error, QString());
  QVERIFY(after.server.certificatePem != before.server.certificatePem);
  QCOMPARE(Certificates::ensure(dir.path()).server.keyPem, after.server.keyPem);
}

void tst_Certificates::makesOneThatEndsAnew() {
  const QTemporaryDir dir;
  const Certificates::StoredIdentity ended = Certificates::make(dir.path(), Flaw::Expired);
  QVERIFY(Certificates::ensure(dir.path()).server.certificatePem != ended.server.certificatePem);
}

void tst_Certificates::aClientRefusesEachFlaw_data() {
  QTest::addColumn<Flaw>("flaw");
  QTest::addColumn<int>("error");
  QTest::newRow("a good one is taken") << Flaw::None << int(QSslError::NoError);
  QTest::newRow("ended") << Flaw::Expired << int(QSslError::CertificateExpired);
  QTest::newRow("not yet begun") << Flaw::NotYetValid << int(QSslError::CertificateNotYetValid);
  QTest::newRow("of another host") << Flaw::WrongHost << int(QSslError::HostNameMismatch);
  QTest::newRow("signed by itself") << Flaw::SelfSigned << int(QSslError::SelfSignedCertificate);
  QTest::newRow("of an unknown authority")
      << Flaw::UnknownAuthority << int(QSslError::UnableToGetLocalIssuerCertificate);
}

void tst_Certificates::aClientRefusesEachFlaw() {
  QFETCH(Flaw, flaw);
  QFETCH(int, error);
  PracticeService::Options options;
  options.certificateFlaw = flaw;
  PracticeService service(options);
  QVERIFY2(service.start(), qPrintable(service.errorString()));
  PracticeClient client(service.caFile());
  const bool connected = client.connectTo(service.port());
  QCOMPARE(connected, flaw == Flaw::None);
  QList<int> errors;
  for (const QSslError& found : client.socket().sslHandshakeErrors()) errors.append(found.error());
  QVERIFY(flaw == Flaw::None ? errors.isEmpty() : errors.contains(error));
  if (flaw == Flaw::None) {
    client.send(PracticeClient::post(PracticeClient::call("Get_API_URL")));
    QCOMPARE(returnOf(client.readToEnd()), service.url());
  }
  client.socket().abort();
  QTRY_COMPARE(service.failedHandshakes(), flaw == Flaw::None ? 0 : 1);
  QCOMPARE(service.connections(), 1);
  QCOMPARE(service.requests().size(), flaw == Flaw::None ? 1 : 0);
  // What came is a hello and an alert, counted below the TLS.
  QCOMPARE(service.bytesBeforeFailedHandshakes() > 0, flaw != Flaw::None);
}

VANTRY_TEST(tst_Certificates);
#include "tst_Certificates.moc"
