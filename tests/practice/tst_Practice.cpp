// The practice service and run are worth nothing if their own checks can't fail, or if they harm what they find.

#include <QCryptographicHash>
#include <QDir>

#include "engine/UploaderTask.h"
#include "practice/Deliveries.h"
#include "practice/EnvelopeReader.h"
#include "practice/PracticeStore.h"
#include "storage/DictionaryFile.h"
#include "support/TemporaryHome.h"
#include "support/TestRunner.h"

using namespace Qt::Literals::StringLiterals;

static const QByteArray Content("\xff\0\r\n<&>", 7);

static QByteArray sha256(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

class tst_Practice : public QObject {
  Q_OBJECT
  static QByteArray envelope(const QByteArray& base64) {
    return "<?xml version=\"1.0\"?>\n<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Header>"
           "<Authenticate><Username>me</Username><Password>x</Password></Authenticate></e:Header><e:Body><SendIWFile>"
           "<File><Filename>a &amp; b &lt;\xc3\xbc&gt;.cxf</Filename><ITWorkflowName>T</ITWorkflowName><Base64string>" +
           base64 + "</Base64string></File></SendIWFile></e:Body></e:Envelope>";
  }
  static SoapRequest read(const QByteArray& body, qsizetype piece) {
    EnvelopeReader reader;
    for (qsizetype at = 0; at < body.size(); at += piece)
      reader.feed(QByteArrayView(body).sliced(at, qMin(piece, body.size() - at)));
    return reader.finish();
  }

 private slots:
  void anEnvelopeReadsTheSameInAnyPieces() {
    const QByteArray body = envelope(Content.toBase64());
    for (qsizetype piece = 1; piece <= body.size(); ++piece) {
      const SoapRequest request = read(body, piece);
      QVERIFY(request.fault.isEmpty() && request.method == "SendIWFile" && request.itWorkflowName == u"T"_s);
      QVERIFY(request.fileName == u"a & b <ü>.cxf"_s && request.contentSha256 == sha256(Content));
    }
  }

  void whatIsNoProperEnvelopeIsRefused() {
    const QByteArray good = envelope("AAAA");
    const auto changed = [&](const char* from, const QByteArray& to) { return QByteArray(good).replace(from, to); };
    QByteArrayList bad{{},
                       changed("&amp;", "&"),
                       good.chopped(5),
                       good + "x",
                       changed("?>\n", "?>\n<!DOCTYPE x [<!ENTITY e 'y'>]>"),
                       "<html><Body><SendFile/></Body></html>",
                       changed("</SendIWFile>", "</SendIWFile><TrackList/>"),
                       good + QByteArray(2 << 20, ' ')};
    for (const char* base64 : {"AAA", "AAAA\nAAAA", "AA-_", "AA==AAAA", "====", "AAB=", "AA\xc3\xa4"})
      bad << changed("AAAA", base64);
    for (const QByteArray& body : bad) QVERIFY2(!read(body, 1000).fault.isEmpty(), body.right(150));
  }

  void whatIsReceivedIsStoredUnderSafeNames() {
    const TemporaryHome home;
    const QString folder = home.path(u"received"_s);
    for (int run = 0; run < 2; ++run) {  // the second goes on counting
      PracticeStore store(folder);
      auto incoming = store.begin();
      incoming->write(Content);
      PracticeReceipt receipt;
      receipt.name = u"../ü\n&\"x\".txt"_s;
      QVERIFY(store.keep(std::move(incoming), receipt));
      QCOMPARE(TemporaryHome::readFile(receipt.storedAs), Content);
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({u"0001-.._ü_&_x_.txt"_s, u"0002-.._ü_&_x_.txt"_s, u"receipts.jsonl"_s}));
  }

  void certificatesAreKeptPrivateAndMadeAnewWhenTheyAreDamaged() {
    const TemporaryHome home;
    const QString folder = home.path(u"tls"_s);
    const Certificates::StoredIdentity stranger = Certificates::make(home.path(u"other"_s));
    for (const auto& [file, damage] : {std::pair(u"server.key"_s, "-----BEGIN PRIVATE KEY-----\nMIGH\n"_ba),
                                       {u"server.key"_s, stranger.server.keyPem},
                                       {u"ca.pem"_s, TemporaryHome::readFile(stranger.caFile)}}) {
      const Certificates::StoredIdentity before = Certificates::ensure(folder);
      QCOMPARE(Certificates::ensure(folder).server.keyPem, before.server.keyPem);
      QCOMPARE(QFileInfo(folder + u"/server.key"_s).permissions() & 0x77, QFile::Permissions());
      QVERIFY(!TemporaryHome::readFile(before.caFile).contains("PRIVATE KEY"));
      home.writeFile(u"tls/"_s + file, damage);
      const Certificates::StoredIdentity after = Certificates::ensure(folder);
      QVERIFY(after.error.isEmpty() && after.server.certificatePem != before.server.certificatePem);
    }
  }

  void aDeliveryIsJudged() {
    const std::pair<QString, QString> rows[] = {{{}, {}},
                                                {u"nothing came"_s, u"not arrived"_s},
                                                {u"it came twice"_s, u"arrived 2 times"_s},
                                                {u"other content"_s, u"not arrived"_s},
                                                {u"other destination"_s, u"wrong destination"_s},
                                                {u"no date"_s, u"wrong name"_s},
                                                {u"no copy"_s, u"no copy in the output folder"_s},
                                                {u"a torn copy"_s, u"the copy differs"_s},
                                                {u"input deleted"_s, u"the input file is gone or changed"_s}};
    for (const auto& [fault, problem] : rows) {
      const TemporaryHome home;
      Delivery delivery{u"Falkner 1.txt"_s, "patch data", {}, PracticeHome(home.path(u"p"_s)).tasks()[2]};
      delivery.sha256 = sha256(delivery.content);
      PracticeReceipt receipt;
      receipt.name = fault == u"no date"_s ? delivery.name : u"F106_Falkner 1_2024-03_09h5m7s_.txt"_s;
      receipt.kind = u"print"_s;
      receipt.destination = delivery.task.destination + (fault == u"other destination"_s ? u"x"_s : QString());
      receipt.size = delivery.content.size();
      receipt.sha256 = fault == u"other content"_s ? QByteArray(64, '0') : delivery.sha256;
      const QString archive = u"p/Archive/Falkner 106/"_s + receipt.name, input = u"p/Measurements/Falkner 106/"_s;
      if (fault != u"no copy"_s) home.writeFile(archive, fault == u"a torn copy"_s ? "patch" : delivery.content);
      if (fault != u"input deleted"_s) home.writeFile(input + delivery.name, delivery.content);
      const qsizetype times = fault == u"nothing came"_s ? 0 : fault == u"it came twice"_s ? 2 : 1;
      QCOMPARE(judge(delivery, QList<PracticeReceipt>(times, receipt)).problem, problem);
    }
  }

  void noForeignFolderIsEmptiedAndTheUploaderFindsItsTasksAndLogin() {
    const TemporaryHome home;
    home.writeFile(u"mine/thesis.txt"_s, "years of work");
    QVERIFY(!PracticeHome(home.path(u"mine"_s)).enter().isEmpty());
    QCOMPARE(TemporaryHome::readFile(home.path(u"mine/thesis.txt"_s)), "years of work");
    PracticeHome practice(home.path(u"practice"_s));
    for (int round = 0; round < 2; ++round) {
      QCOMPARE(practice.enter(), QString());
      QVERIFY(!home.item(u"practice/Archive/old.txt"_s).Exists());
      home.writeFile(u"practice/Archive/old.txt"_s, "of the last run");
    }
    QCOMPARE(practice.furnish(u"somebody"_s, u"secret"_s, practice.tasks()), QString());
    UploaderTask::Load();
    QCOMPARE(UploaderTask::allTasks().size(), 3);
    UploaderTask::unload();
    const QString file = home.path(u"practice/config/vantry-uploader/VTUploaderAdmin.pref"_s);
    DictionaryFile preferences;
    QVERIFY(preferences.open(*FolderItem::fromNativePath(file)).ok());
    QCOMPARE(preferences.StringValue(u"SoapPassword"_s), u"secret"_s);
  }
};

VANTRY_TEST(tst_Practice);
#include "tst_Practice.moc"
