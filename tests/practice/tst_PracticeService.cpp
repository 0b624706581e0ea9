#include <QDir>

#include "platform/SafeFile.h"
#include "practice/PracticeService.h"
#include "service/VantryUtil.h"
#include "storage/Preferences.h"
#include "support/TemporaryHome.h"
#include "support/TestRunner.h"

using namespace Qt::Literals::StringLiterals;

static const QByteArray Content("\x00\r\n<&>\xff", 7);

/// What the service takes, refuses and keeps, asked by the program's own client.
class tst_PracticeService : public QObject {
  Q_OBJECT
  const TemporaryHome m_home;
  QString m_err;

  bool send(const QString& name, const QString& destination, bool instrumentJob) {
    VantryUtil::SendFileWatch watch;
    watch.version = *versionOf(m_home.item(u"a.txt"_s));
    return VantryUtil::SendFile(name, destination, m_home.item(u"a.txt"_s), instrumentJob, m_err, watch).has_value();
  }
  static void start(PracticeService& service) {
    QVERIFY2(service.start(), qPrintable(service.errorString()));
    VantryUtil::setExtraCaFile(service.caFile());
    VantryUtil::setAccountURL(service.url());
  }

 private slots:
  void initTestCase() {
    const PracticeService::Options options;
    m_home.writeFile(u"a.txt"_s, Content);
    VantryUtil::prefs = std::make_shared<DictionaryFile>();
    VantryUtil::prefs->setStringValue(u"SoapLogin"_s, options.login);
    VantryUtil::prefs->setStringValue(u"SoapPassword"_s, options.password);
  }

  void judgesLoginAndDestination() {
    PracticeService service;
    start(service);
    const QString print = PracticeService::knownPrintTrack(), instrument = PracticeService::knownInstrumentTrack();
    for (const auto& [login, password] :
         {std::pair(u"practice"_s, u"wrong"_s), {u"somebody"_s, u"gray-balance-21"_s}}) {
      QVERIFY(!VantryUtil::VTSoap(u"TrackList"_s, m_err, login, password));
      QCOMPARE(m_err, u"E009"_s);
    }
    const std::tuple<QString, QString, bool, QString> rows[] = {
        {u"a.txt"_s, print, false, {}},           {u"a.cxf"_s, instrument, true, {}},
        {u"a.txt"_s, print.toUpper(), false, {}}, {u"a.txt"_s, u"nowhere"_s, false, u"E008"_s},
        {u"a.txt"_s, {}, false, u"E008"_s},       {u"a.txt"_s, instrument, false, u"E008"_s},
        {u"a.cxf"_s, print, true, u"E102"_s},     {u" "_s, print, false, u"E007"_s}};
    for (const auto& [name, destination, instrumentJob, code] : rows) {
      QCOMPARE(send(name, destination, instrumentJob), code.isEmpty());
      QCOMPARE(m_err, code);
    }
    QCOMPARE(service.receipts().size(), 3);
  }

  void storesWhatItReceives() {
    PracticeService::Options options;
    options.storeFolder = m_home.path(u"received"_s);
    for (int run = 0; run < 2; ++run) {  // the second goes on counting
      PracticeService service(options);
      start(service);
      QVERIFY(send(u"../etc/ü\n&\"x\".txt"_s, PracticeService::knownPrintTrack(), false));
      QCOMPARE(TemporaryHome::readFile(service.receipts().value(0).storedAs), Content);
    }
    QCOMPARE(QDir(options.storeFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({u"0001-.._etc_ü_&_x_.txt"_s, u"0002-.._etc_ü_&_x_.txt"_s, u"receipts.jsonl"_s}));
    const QByteArray line = TemporaryHome::readFile(m_home.path(u"received/receipts.jsonl"_s)).split('\n').value(0);
    QCOMPARE(line, "{\"name\":\"../etc/\xc3\xbc\\n&\\\"x\\\".txt\",\"kind\":\"print\",\"destination\":\"" +
                       PracticeService::knownPrintTrack().toUtf8() + "\",\"size\":7,\"sha256\":\"" +
                       QCryptographicHash::hash(Content, QCryptographicHash::Sha256).toHex() + "\"}");
  }

  void certificatesAreKeptPrivateAndMadeAnewWhenTheyAreDamaged() {
    const QString folder = m_home.path(u"tls"_s);
    const Certificates::StoredIdentity stranger = Certificates::make(m_home.path(u"other"_s));
    const QByteArray strangerCa = TemporaryHome::readFile(stranger.caFile);
    for (const auto& [file, damage] : {std::pair(u"server.key"_s, "-----BEGIN PRIVATE KEY-----\nMIGH\n"_ba),
                                       {u"server.key"_s, stranger.server.keyPem},
                                       {u"ca.pem"_s, strangerCa},
                                       {u"server.pem"_s, QByteArray()}}) {
      const Certificates::StoredIdentity before = Certificates::ensure(folder);
      QCOMPARE(Certificates::ensure(folder).server.keyPem, before.server.keyPem);
      QCOMPARE(QFileInfo(folder + u"/server.key"_s).permissions() & 0x77, QFile::Permissions());
      QVERIFY(!TemporaryHome::readFile(before.caFile).contains("PRIVATE KEY"));
      m_home.writeFile(u"tls/"_s + file, damage);
      const Certificates::StoredIdentity after = Certificates::ensure(folder);
      QVERIFY(after.error.isEmpty() && after.server.certificatePem != before.server.certificatePem);
    }
    const Certificates::StoredIdentity ended = Certificates::make(folder, Certificates::Flaw::Expired);
    QVERIFY(Certificates::ensure(folder).server.certificatePem != ended.server.certificatePem);
  }
};

VANTRY_TEST(tst_PracticeService);
#include "tst_PracticeService.moc"
