// quillmere-board: serves the bid board, or runs one of the operator's commands on its data.
#include <malloc.h>
#include <sodium.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QThread>
#include <cstdio>

#include "board/board.h"
#include "board/proof.h"
#include "board/store.h"

using namespace quillmere::board;

namespace {

const char* kUsage =
    "Usage: quillmere-board serve [--listen HOST:PORT] [--database URL] [--public-url URL]\n"
    "                             [--site DIR] [--threads N] [--trust-proxy]\n"
    "       quillmere-board close-round [--rule open|verified|seeded] [--seed N] [--database URL]\n"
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

}  // namespace

int main(int argc, char** argv) {
  // A password hash's 19 MiB goes back to the system when the hash is done, rather than
  // raising the size from which glibc maps memory and staying in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  QCoreApplication app(argc, argv);
  if (sodium_init() < 0) return Fail("libsodium cannot start");
  QStringList args = app.arguments().mid(1);
  Options options;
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
    } else if (arg.startsWith("--"))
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
    Board board(options);
    Limits limits;
    limits.threads = options.threads > 0 ? options.threads : QThread::idealThreadCount();
    limits.connections = options.connections;
    // Behind a proxy every connection comes from the proxy's address.
    limits.connectionsPerAddress = options.connectionsPerAddress >= 0
                                       ? options.connectionsPerAddress
                                   : options.trustProxy ? 0
                                                        : 64;
    HttpServer server(
        [&board](Request&& r, const Reply& reply) { board.handle(std::move(r), reply); },
        [&board](int status, const QString& m) { return board.errorPage(status, m); }, limits);
    if (!server.listen(host, port))
      return Fail("cannot listen on " + options.listen + ": " + server.errorString());
    std::printf("quillmere-board: serving http://%s:%d/quillmere/ from %s\n",
                qPrintable(host.toString()), int(server.serverPort()), qPrintable(options.site));
    std::fflush(stdout);
    return app.exec();
  } catch (const StoreError& e) {
    return Fail(QString::fromUtf8(e.what()));
  }
}
