// The board's data: accounts, sessions, login throttling, rounds and bids, in SQLite or
// PostgreSQL through Qt SQL. One Store is one connection, used by one thread.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

class QSqlQuery;

namespace quillmere::board {

// The database could not be reached or would not take a write; the page says so with a 503.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Account {
  qint64 id = 0;
  QString name;
};

struct Placement {
  qint64 rank = 0;
  qint64 bidders = 0;
  qint64 best = 0;
  qint64 bid = 0;  // the best bid's number
};

struct NewBid {
  qint64 account = 0;
  QString code;
  qint64 score = 0;
  qint64 postedAt = 0;
  bool verified = false;      // its game's record played again to this code
  qint64 round = 0;           // the round whose rule it was judged by
  bool stored = false;        // set by postBids: false when the code was already posted
  bool roundChanged = false;  // set by postBids: the round closed before the bid was stored
  qint64 id = 0;              // set by postBids when stored
};

// The open round and its rule for bids the board cannot prove ("open", "verified" or
// "seeded"), with the seed of a seeded round.
struct OpenRound {
  qint64 id = 0;
  QString rule = QStringLiteral("open");
  std::optional<quint64> seed;
};

// A bid as the operator lists it.
struct ListedBid {
  qint64 id = 0;
  qint64 round = 0;
  QString name;
  qint64 score = 0;
  qint64 postedAt = 0;
  bool verified = false;
};

struct StandingRow {
  qint64 account = 0;
  QString name;
  qint64 score = 0;
  qint64 rank = 0;  // equal bids share a place: one more than the bidders with a higher bid
  qint64 bid = 0;
  qint64 postedAt = 0;
  bool verified = false;  // its game's record played again to its code
};

struct Standings {
  qint64 round = 0;
  qint64 openedAt = 0;
  qint64 bidders = 0;
  QString rule = QStringLiteral("open");  // the round's rule for bids it cannot prove
  std::optional<quint64> seed;            // a seeded round's
  qint64 closesAt = 0;                    // 0: when the operator closes it
  std::vector<StandingRow> top;           // best bid first; of equal bids the earlier first
};

struct ClosedRound {
  qint64 round = 0;
  qint64 closedAt = 0;
  qint64 bidders = 0;
  QString winner;  // empty when nobody bid
  qint64 score = 0;
};

struct OwnBid {
  qint64 id = 0;
  qint64 round = 0;
  qint64 score = 0;
  qint64 postedAt = 0;
  bool verified = false;
};

// A bid as its own page shows it.
struct BidRecord {
  qint64 id = 0;
  qint64 round = 0;
  bool roundOpen = false;
  qint64 account = 0;
  QString bidder;
  qint64 score = 0;
  qint64 postedAt = 0;
  bool verified = false;
};

// The rows a statement gave, read like a query.
class Rows {
 public:
  bool next() { return ++m_at < m_rows.size(); }
  QVariant value(int column) const { return m_rows[m_at][column]; }

 private:
  friend class Store;
  std::vector<QVariantList> m_rows;
  std::size_t m_at = std::size_t(-1);
};

class Store {
 public:
  // The database of a URL: "postgresql://user:password@host:port/name", "sqlite:///path/file"
  // or a file path. Empty means the SQLite file in the user's data folder.
  explicit Store(const QString& url);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  static QString DefaultUrl();
  // Brings the schema to the newest version; several processes may start at once.
  void migrate();
  QByteArray secret();

  // The account of a name: the one spelled exactly so, else the one with its key.
  std::optional<std::pair<Account, QByteArray>> findAccount(const QString& nameKey,
                                                            const QString& name);
  // Whether a name with this key, or one that looks the same, has an account.
  bool nameTaken(const QString& nameKey, const QString& skeleton);
  std::optional<qint64> createAccount(const QString& name, const QString& nameKey,
                                      const QString& skeleton, const QByteArray& hash,
                                      qint64 now);  // none: name taken
  QByteArray passwordHash(qint64 account);
  void setPassword(qint64 account, const QByteArray& hash, const QByteArray& keepSession);
  void deleteAccount(qint64 account);

  void createSession(const QByteArray& tokenHash, qint64 account, qint64 expires, qint64 now);
  std::optional<Account> sessionAccount(const QByteArray& tokenHash, qint64 now);
  void deleteSession(const QByteArray& tokenHash);

  // A kind of try counted under a key: the first `free` go at once, each one after waits
  // twice as long as the one before (from `firstWaitMs` up to `maxWaitMs`); after `forgetMs`
  // without a try the count starts over.
  struct Gate {
    QString key;
    qint64 free = 5;
    qint64 firstWaitMs = 1000;
    qint64 maxWaitMs = 15LL * 60 * 1000;
    qint64 forgetMs = 24LL * 3600 * 1000;
  };
  struct Wait {
    qint64 until = 0;      // 0: go ahead
    std::size_t gate = 0;  // the gate that said wait
  };
  // Counts a try under every gate in one transaction, before it is checked, so tries sent at
  // once cannot pass more than the count allows. When a gate says wait, nothing is counted.
  Wait attempt(const std::vector<Gate>& gates, qint64 now);
  void forgetAttempts(const QString& key);
  void refundAttempt(const QString& key);  // a try that turned out right does not count

  // Stores bids in the open round in one transaction (one commit for many posts); a code that
  // was already posted is left out. Returns the round.
  qint64 postBids(std::vector<NewBid>& bids);
  // An account's own bid: its score and round; none when it is not theirs or not there.
  std::optional<std::pair<qint64, qint64>> ownBid(qint64 account, qint64 bid);
  // Where an account's best bid stands in a round; none when it has no bid there.
  std::optional<Placement> placement(qint64 account, qint64 round);
  Standings standings(int limit);
  // The rows of a round's standings from a position (0 is the first), best first; of equal
  // bids the earlier first.
  std::vector<StandingRow> standingRows(qint64 round, qint64 from, int limit);
  // An account's row in a round with up to `reach` rows either side of it.
  std::vector<StandingRow> rowsAround(qint64 round, qint64 account, int reach);
  // The rows of a round whose bidder's name key holds `key`, best first.
  std::vector<StandingRow> searchRows(qint64 round, const QString& key, int limit);
  std::vector<ClosedRound> closedRounds();
  std::vector<OwnBid> ownBids(qint64 account);
  std::optional<BidRecord> bid(qint64 id);  // none: no such bid

  // Closes the open round and opens the next under a rule (and, for "seeded", a seed).
  ClosedRound closeRound(qint64 now, const QString& nextRule = QStringLiteral("open"),
                         std::optional<quint64> nextSeed = std::nullopt);
  // Closes the open round when its closing time has come; none when it has not.
  std::optional<ClosedRound> closeRoundIfDue(qint64 now);
  // Sets when the open round closes (0: when the operator closes it); returns the round.
  qint64 setClosing(qint64 at);
  std::optional<ClosedRound> closedRound(qint64 round);
  // Where an account's best bid stands in each round it bid in, the latest round first.
  std::vector<std::pair<qint64, Placement>> placements(qint64 account);
  bool removeBid(qint64 bid);

  OpenRound openRoundRule();
  // Changes the open round's rule; false when it has bids already, whose standing it would
  // change.
  bool setRule(const QString& rule, std::optional<quint64> seed);
  // Bids for the operator, newest first: of one account's name, of one round, or all.
  std::vector<ListedBid> listBids(const QString& name, qint64 round);

  // Games' records, kept by the bid code their replay ends with until a bid claims them; one
  // nobody claims goes after 30 days. The first record of a code is the one kept.
  void putRecord(const QString& code, const QByteArray& record, qint64 now);
  std::optional<QByteArray> recordFor(const QString& code);

 private:
  class Transaction;
  Rows run(const char* sql, const QVariantList& values = {});
  qint64 openRound(bool lock);
  qint64 rankOf(qint64 round, qint64 score);
  ClosedRound close(qint64 round, qint64 now, const QString& nextRule = QStringLiteral("open"),
                    std::optional<quint64> nextSeed = std::nullopt);
  void refreshBest(qint64 round, qint64 account);
  void fillSkeletons();
  void exec(const QString& sql);

  QString m_connection;
  bool m_postgres = false;
  QHash<const char*, QSqlQuery*> m_queries;
};

// A board's connections to its database: one for each thread that asks, opened on first use
// and closed with the pool. The threads that ask must outlive it.
class StorePool {
 public:
  explicit StorePool(QString url);
  ~StorePool();
  Store& local();  // the calling thread's

 private:
  QString m_url;
  std::mutex m_lock;
  std::map<std::thread::id, std::unique_ptr<Store>> m_stores;
};

}  // namespace quillmere::board
