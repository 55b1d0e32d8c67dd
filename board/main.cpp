// quillmere-board: serves the bid board, or runs one of the operator's commands on its data.
#include <malloc.h>
#include <sodium.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include "board/board.h"
#include "board/proof.h"
#include "board/store.h"

using namespace quillmere::board;

namespace {

const char* kUsage =
    "Usage: quillmere-board serve [--listen HOST:PORT] [--database URL] [--public-url URL]\n"
    "                             [--site DIR] [--threads N] [--trust-proxy]\n"
    "                             [--port-file PATH] [--idle-exit SECONDS]\n"
    "       quillmere-board close-round [--at TIME] [--rule open|verified|seeded] [--seed N]\n"
    "                                   [--database URL]\n"
    "       quillmere-board set-rule open|verified|seeded [--seed N] [--database URL]\n"
    "       quillmere-board list-bids [--account NAME] [--round N] [--database URL]\n"
    "       quillmere-board remove-bid ID [--database URL]\n"
    "The database is a SQLite file path, sqlite:///path or postgresql://user:pass@host:port/name\n"
    "(default $QUILLMERE_BOARD_DATABASE, else $XDG_DATA_HOME/quillmere/board.sqlite).\n"
    "See quillmere-board(1).\n";

int Fail(const QString& message) {
  std::fprintf(stderr, "quillmere-board: %s\n", qPrintable(message));
  return 2;
}

// The site folder: the installed one next to the program, else the source tree's.
QString DefaultSite() {
  const QString installed = QCoreApplication::applicationDirPath() + "/" + QUILLMERE_RELATIVE_SITE;
  if (QFileInfo::exists(installed + "/quillmere")) return QDir::cleanPath(installed);
  return QStringLiteral(QUILLMERE_SOURCE_SITE);
}

// The file that tells another program on this computer which port the board took: the port in
// decimal and a line end, written once the board listens and removed when it ends, unless
// another board has written its own port there since.
class PortFile {
 public:
  PortFile(QString path, quint16 port)
      : m_path(std::move(path)), m_text(QByteArray::number(port) + '\n') {}
  bool write() const {
    QSaveFile file(m_path);
    return file.open(QIODevice::WriteOnly) && file.write(m_text) == m_text.size() && file.commit();
  }
  void remove() const {
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == m_text) file.remove();
  }

 private:
  QString m_path;
  QByteArray m_text;
};

// The signals that end the board. They are blocked before any other thread starts, then
// waited for on a thread of their own, which ends the board as the signal would once `before`
// ran.
sigset_t TerminationSignals() {
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&ending, signal);
  return ending;
}

void BlockTermination() {
  const sigset_t ending = TerminationSignals();
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);
}

void OnTermination(std::function<void()> before) {
  std::thread([before = std::move(before)] {
    const sigset_t ending = TerminationSignals();
    int signal = 0;
    sigwait(&ending, &signal);
    before();
    std::signal(signal, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
    std::raise(signal);
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  // A password hash's 19 MiB goes back to the system when the hash is done, rather than
  // raising the size from which glibc maps memory and staying in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  QCoreApplication app(argc, argv);
  if (sodium_init() < 0) return Fail("libsodium cannot start");
  QStringList args = app.arguments().mid(1);
  Options options;
  QString portFile;
  QString closeAt;
  int idleExit = 0;  // seconds; 0: never
  options.database = qEnvironmentVariable("QUILLMERE_BOARD_DATABASE");
  options.publicUrl = qEnvironmentVariable("QUILLMERE_BOARD_PUBLIC_URL");
  if (qEnvironmentVariableIsSet("QUILLMERE_BOARD_LISTEN"))
    options.listen = qEnvironmentVariable("QUILLMERE_BOARD_LISTEN");
  QStringList positional;
  QString rule = QStringLiteral("open");
  QString account;
  std::optional<quint64> seed;
  qint64 round = 0;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    auto value = [&](QString& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    QString number;
    bool ok = true;
    auto count = [&](int& into) {
      if (!value(number)) return false;
      bool read = false;
      into = number.toInt(&read);
      return read && into >= 0;
    };
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--listen")
      ok = value(options.listen);
    else if (arg == "--database")
      ok = value(options.database);
    else if (arg == "--public-url")
      ok = value(options.publicUrl);
    else if (arg == "--site")
      ok = value(options.site);
    else if (arg == "--trust-proxy")
      options.trustProxy = true;
    else if (arg == "--threads")
      ok = count(options.threads);
    else if (arg == "--connections")
      ok = count(options.connections) && options.connections > 0;
    else if (arg == "--connections-per-address")
      ok = count(options.connectionsPerAddress);
    else if (arg == "--bids-per-minute")
      ok = count(options.bidsPerMinute);
    else if (arg == "--rule")
      ok = value(rule) && ParseRoundRule(rule).has_value();
    else if (arg == "--seed") {
      ok = value(number);
      seed = number.toULongLong(&ok);
    } else if (arg == "--account")
      ok = value(account);
    else if (arg == "--round") {
      ok = value(number);
      round = number.toLongLong(&ok);
      ok = ok && round > 0;
    } else if (arg == "--at")
      ok = value(closeAt);
    else if (arg == "--port-file")
      ok = value(portFile);
    else if (arg == "--idle-exit")
      ok = count(idleExit);
    else if (arg.startsWith("--"))
      ok = false;
    else
      positional << arg;
    if (!ok) {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  const QString command = positional.value(0);
  try {
    // A seeded round with no seed given gets one nobody can guess.
    const auto seedFor = [&](const QString& ruleName) -> std::optional<quint64> {
      if (ruleName != QLatin1String("seeded")) return std::nullopt;
      if (seed) return seed;
      quint64 drawn = 0;
      randombytes_buf(&drawn, sizeof drawn);
      return drawn;
    };
    if (command == "set-rule" && positional.size() == 2) {
      if (!ParseRoundRule(positional[1])) return Fail("a rule is open, verified or seeded");
      Store store(options.database);
      store.migrate();
      if (!store.setRule(positional[1], seedFor(positional[1])))
        return Fail("the open round has bids already; close it to change the rule");
      const OpenRound open = store.openRoundRule();
      std::printf("Round %lld takes %s bids", open.id, qPrintable(open.rule));
      if (open.seed) std::printf(" on seed %llu", static_cast<unsigned long long>(*open.seed));
      std::printf(".\n");
      return 0;
    }
    if (command == "list-bids" && positional.size() == 1) {
      Store store(options.database);
      store.migrate();
      for (const ListedBid& bid : store.listBids(account, round))
        std::printf(
            "%lld\tround %lld\t%s\t%lld\t%s\t%s\n", bid.id, bid.round, qPrintable(bid.name),
            bid.score,
            qPrintable(QDateTime::fromMSecsSinceEpoch(bid.postedAt, Qt::UTC).toString(Qt::ISODate)),
            bid.verified ? "verified" : "not verified");
      return 0;
    }
    if (command == "close-round" && positional.size() == 1 && !closeAt.isEmpty()) {
      // A time such as 2026-12-24T18:00Z, or "never" to leave the closing to the operator.
      const QDateTime at = QDateTime::fromString(closeAt, Qt::ISODate);
      if (closeAt != "never" && !at.isValid())
        return Fail("--at takes a time such as 2026-12-24T18:00Z, or never");
      Store store(options.database);
      store.migrate();
      const qint64 open = store.setClosing(at.isValid() ? at.toMSecsSinceEpoch() : 0);
      if (at.isValid())
        std::printf("Round %lld closes at %s.\n", open,
                    qPrintable(at.toUTC().toString("yyyy-MM-dd HH:mm:ss 'UTC'")));
      else
        std::printf("Round %lld closes when the operator closes it.\n", open);
      return 0;
    }
    if (command == "close-round" && positional.size() == 1) {
      Store store(options.database);
      store.migrate();
      const ClosedRound closed =
          store.closeRound(QDateTime::currentMSecsSinceEpoch(), rule, seedFor(rule));
      if (closed.winner.isEmpty())
        std::printf("Round %lld closed without bids.", closed.round);
      else
        std::printf("Round %lld closed: %s wins with a bid of %lld (%lld bidders).", closed.round,
                    qPrintable(closed.winner), closed.score, closed.bidders);
      std::printf(" Round %lld is open.", closed.round + 1);
      if (rule != QLatin1String("open")) std::printf(" It takes %s bids.", qPrintable(rule));
      std::printf("\n");
      return 0;
    }
    if (command == "remove-bid" && positional.size() == 2) {
      bool ok = false;
      const qint64 id = positional[1].toLongLong(&ok);
      if (!ok) return Fail("a bid is named by its number");
      Store store(options.database);
      store.migrate();
      if (!store.removeBid(id)) return Fail(QStringLiteral("there is no bid %1").arg(id));
      std::printf("Bid %lld removed.\n", id);
      return 0;
    }
    if (command != "serve" || positional.size() != 1) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    if (options.site.isEmpty()) options.site = DefaultSite();
    const qsizetype colon = options.listen.lastIndexOf(':');
    const QHostAddress host(options.listen.left(colon));
    bool portOk = false;
    const quint16 port = options.listen.mid(colon + 1).toUShort(&portOk);
    if (colon < 0 || host.isNull() || !portOk)
      return Fail("--listen takes HOST:PORT, e.g. 127.0.0.1:8080");
    BlockTermination();
    Board board(options);
    Limits limits;
    limits.threads = options.threads > 0 ? options.threads : QThread::idealThreadCount();
    limits.connections = options.connections;
    // Behind a proxy every connection comes from the proxy's address.
    limits.connectionsPerAddress = options.connectionsPerAddress >= 0
                                       ? options.connectionsPerAddress
                                   : options.trustProxy ? 0
                                                        : 64;
    // Requests under way, and when the last one ended: the board is idle when none is under
    // way and none came for --idle-exit seconds.
    std::atomic<int> busy{0};
    std::atomic<qint64> lastDone{QDateTime::currentMSecsSinceEpoch()};
    HttpServer server(
        [&](Request&& r, const Reply& reply) {
          ++busy;
          board.handle(std::move(r), [&busy, &lastDone, reply](Response response) {
            reply(std::move(response));
            lastDone = QDateTime::currentMSecsSinceEpoch();
            --busy;
          });
        },
        [&board](int status, const QString& m) { return board.errorPage(status, m); }, limits);
    if (!server.listen(host, port))
      return Fail("cannot listen on " + options.listen + ": " + server.errorString());
    // A free port is known only now; the board's own links (a seeded round's) name it.
    board.setListeningPort(server.serverPort());
    std::shared_ptr<const PortFile> written;
    if (!portFile.isEmpty()) {
      written = std::make_shared<PortFile>(portFile, server.serverPort());
      if (!written->write()) return Fail("cannot write the port file " + portFile);
    }
    OnTermination([written] {
      if (written) written->remove();
    });
    // A round with a closing time closes itself.
    QTimer rounds;
    QObject::connect(&rounds, &QTimer::timeout, [&board] {
      try {
        board.tick();
      } catch (const StoreError& e) {
        qWarning("quillmere-board: %s", e.what());
      }
    });
    rounds.start(1000);
    QTimer idle;
    if (idleExit > 0) {
      QObject::connect(&idle, &QTimer::timeout, [&] {
        if (busy == 0 && QDateTime::currentMSecsSinceEpoch() - lastDone >= idleExit * 1000LL)
          app.quit();
      });
      idle.start(std::min(1000, idleExit * 250));
    }
    std::printf("quillmere-board: serving http://%s:%d/quillmere/ from %s\n",
                qPrintable(host.toString()), int(server.serverPort()), qPrintable(options.site));
    std::fflush(stdout);
    const int status = app.exec();
    if (written) written->remove();
    return status;
  } catch (const StoreError& e) {
    return Fail(QString::fromUtf8(e.what()));
  }
}
