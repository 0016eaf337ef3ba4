// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/listlines.h"
#include "atoms/listreader.h"
#include "blockreading.h"
#include "common/failure.h"
#include "workingfolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Data files no one should write: each gives its lines or its named failure,
// and none crashes or hangs the reader.
class tst_hostile : public QObject
{
    Q_OBJECT
private slots:
    // Unlike a plain data file test, this leaves the folder without econf.db: some rows put a
    // pipe, a link or a folder under that name.
    void init();
    void hostileFile_data();
    void hostileFile();
    void randomBytesReadAlikeInAnyBlocks();
    void unreadableFile();
    void tooManyOpenFiles();
    void tooManyLines();
    void fileVanishesBetweenOpenings();

private:
    // Made anew by init(), so that changed permissions and odd files stay within one row.
    std::optional<WorkingFolder> m_work;
};

namespace {

// The beginnings of the messages that count as named failures. isNamedFailure() matches them at
// the start of the message; some stop just where the file name follows.
const QStringList failureNames{
    u"File not found: "_s,         u"Permission denied: "_s,        u"Is a folder: "_s,
    u"Not a regular file: "_s,     u"Too many levels of links: "_s, u"File too large: "_s,
    u"Input past end of file: "_s, u"Type mismatch in "_s,          u"Overflow in "_s,
    u"Too many lines in "_s,       u"Out of memory reading "_s};

// Reads as a user whom permissions stop: where the test runs as root, whom
// none stop, as nobody for as long as this lives.
class AsAnotherUser
{
public:
    // The group goes first: once the effective user is no longer root, the process may not change
    // its group. Only the effective ids are changed, which leaves the way back open.
    AsAnotherUser()
    {
        if (::geteuid() == 0)
            m_switched = ::setegid(nobody) == 0 && ::seteuid(nobody) == 0;
    }
    // The opposite order for the same reason: the user must be root again before the group can be
    // set. Nothing is done where no switch was made.
    ~AsAnotherUser()
    {
        if (m_switched && ::seteuid(0) == 0)
            ::setegid(0);
    }
    // A copy would switch the user back a second time, while the first object still relies on the
    // change.
    AsAnotherUser(const AsAnotherUser &) = delete;
    AsAnotherUser &operator=(const AsAnotherUser &) = delete;

private:
    static constexpr uid_t nobody = 65534;
    bool m_switched = false;
};

// A read that does not end within the deadline would hang the whole test
// program; this ends it at once with the row's name instead.
class Watchdog
{
public:
    // The thread starts here and sleeps until the destructor sets m_over or the seconds run out.
    Watchdog(int seconds, QByteArray what)
        : m_thread([this, seconds, what = std::move(what)] {
              std::unique_lock<std::mutex> lock(m_mutex);
              const auto over = [this] { return m_over; };
              // The wait is given the condition, so a stray wakeup does not end it, and a flag set
              // before the wait began ends it at once. It returns false only when the time is up
              // with the flag still unset.
              if (!m_done.wait_for(lock, std::chrono::seconds(seconds), over)) {
                  std::fprintf(stderr, "FAIL: %s did not end within %d s\n", what.constData(),
                               seconds);
                  // Leaves without running destructors or exit handlers: the stuck reader is still
                  // at work in the other thread and could not be waited for.
                  std::_Exit(1);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            // Set under the lock, so that the change cannot slip between the thread's look at the
            // flag and its going to sleep, where the notice would be lost until the deadline.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_over = true;
        }
        m_done.notify_one();
        // Joined before the members go, since the thread uses them; destroying a std::thread that
        // is still joinable would end the program.
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_over = false;
    // Last on purpose: members are made in the order they are declared, and the thread uses the
    // three above as soon as it starts.
    std::thread m_thread;
};

// Set separators, so that the expected results do not depend on the locale of the machine.
const NumberSeparators swedish = NumberSeparators::of(QLocale(QStringLiteral("sv_SE")));

// The data file of the working folder, read as the program reads it.
ReadOutcome readWorkingFolderFile()
{
    // The outcome holds the lines that were read and the text of the failure, which is empty when
    // there was none; both can be filled when reading stops partway.
    return outcomeOf(
        [](ListLines &lines) { readListLines(QStringLiteral("econf.db"), lines, swedish); });
}

// The message must begin with a known failure and also name the file.
bool isNamedFailure(const QString &message)
{
    for (const QString &name : failureNames) {
        if (message.startsWith(name) && message.contains(QStringLiteral("econf.db")))
            return true;
    }
    return false;
}

// The same seed gives the same bytes, so a failing case can be repeated. The array need not be
// cleared first, as each byte is written, with a value from 0 to 255.
QByteArray randomBytes(quint32 seed, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

}

void tst_hostile::init()
{
    m_work.emplace();
    QVERIFY(m_work->isValid());
}

void tst_hostile::hostileFile_data()
{
    // "file" writes the contents as econf.db; the other kinds make a name
    // that is no ordinary file, or one too large, and take no contents.
    QTest::addColumn<QString>("kind");
    // A lineCount or longest of -1 is not checked. firstLines is compared with as many lines from
    // the start. An empty failure means that none may occur, "any" that a named one is accepted
    // too, and other text must begin the message. Lines before a failure are still expected to be
    // there.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<qsizetype>("longest");
    QTest::addColumn<QString>("failure");
    const QString none;
    const QString pastEnd = QStringLiteral("Input past end of file: econf.db");
    const QString mismatch = QStringLiteral("Type mismatch in econf.db");
    const QString tenMegabytes(10 << 20, u'x');
    const QString nul(1, QChar(0));
    const QString file = QStringLiteral("file");

    // The length 13 is given because the bytes would otherwise end at the first NUL. The fields "a
    // NUL b" and "c NUL" are joined with their NULs kept.
    QTest::newRow("NUL bytes are text")
        << file << QByteArray("a\0b,c\0\r\n\0,\0\r\n", 13) << 2
        << QStringList{u"a"_s + nul + u"bc"_s + nul, nul + nul} << qsizetype(-1) << none;
    // All 4096 bytes are one field, and the line's second field is missing at the end of the file.
    QTest::newRow("only NUL bytes")
        << file << QByteArray(4096, '\0') << 0 << QStringList() << qsizetype(-1) << pastEnd;
    // The last line needs no line end; the longest is the ten megabytes and the one "y" joined to
    // them.
    QTest::newRow("10 MB line without a line end")
        << file << tenMegabytes.toLatin1() + ",y" << 1 << QStringList()
        << qsizetype(tenMegabytes.size() + 1) << none;
    QTest::newRow("10 MB quoted line")
        << file << "\"" + tenMegabytes.toLatin1() + "\",\"\"\r\n"
        << 1 << QStringList() << qsizetype(tenMegabytes.size()) << none;
    // The end of the file closes an open quote. In the second field this completes the line; in
    // the first, as in the next row, the partner is still missing and reading fails after the line
    // "ab".
    QTest::newRow("unterminated quote at the end, second field")
        << file << QByteArray("a,\"bc") << 1 << QStringList{u"abc"_s} << qsizetype(-1) << none;
    QTest::newRow("unterminated quote at the end, first field")
        << file << QByteArray("a,b\r\n\"bc") << 1 << QStringList{u"ab"_s} << qsizetype(-1)
        << pastEnd;
    // Every comma has a field after it, so n commas are n + 1 fields.
    QTest::newRow("six commas, seven fields")
        << file << QByteArray(",,,,,,") << 3 << QStringList{u""_s, u""_s, u""_s} << qsizetype(0)
        << pastEnd;
    // Six fields make three pairs with none left over, so this ends well where six commas do not.
    QTest::newRow("five commas, six fields")
        << file << QByteArray(",,,,,") << 3 << QStringList{u""_s, u""_s, u""_s} << qsizetype(0)
        << none;
    // 1,000,001 fields: 500,000 pairs and one field without a partner.
    QTest::newRow("a million commas")
        << file << QByteArray(1000000, ',') << 500000 << QStringList() << qsizetype(0) << pastEnd;
    // The comma after b calls for a third field. It is found empty, but the fourth is missing. In
    // the next row the comma after c stands between the first and second field, so the empty one
    // completes the pair.
    QTest::newRow("a comma ending the last line")
        << file << QByteArray("a,b,\r\n") << 1 << QStringList{u"ab"_s} << qsizetype(2) << pastEnd;
    QTest::newRow("a comma ending the file")
        << file << QByteArray("a,b\r\nc,") << 2 << QStringList{u"ab"_s, u"c"_s} << qsizetype(2)
        << none;
    // No comma turns up in the whole run of quotes, so there is one field and no second.
    QTest::newRow("only quotes") << file << QByteArray(10001, '"') << 0 << QStringList()
                                 << qsizetype(-1) << pastEnd;
    // Doubled quotes do not stand for a quote character here: all four fields are empty and the
    // longest line has length 0.
    QTest::newRow("quotes by pairs") << file << QByteArray("\"\",\"\"\r\n\"\"\"\",\"\"\"\"") << 2
                                     << QStringList{u""_s, u""_s} << qsizetype(0) << none;
    // 1 followed by 400 zeros is beyond the largest double, about 1.8 times 10 to the 308th.
    QTest::newRow("first number too large for a double")
        << file << "1" + QByteArray(400, '0') + ",1\r\n"
        << 0 << QStringList() << qsizetype(-1) << mismatch;
    // The second field is quoted, yet it is taken as a number because the first is one, and so it
    // fails alike.
    QTest::newRow("second number too large for a double")
        << file << "1,\"1" + QByteArray(400, '0') + "\"\r\n"
        << 0 << QStringList() << qsizetype(-1) << mismatch;
    // Each number is 1.7 times 10 to the 308th and fits a double; their sum, 3.4 times 10 to the
    // 308th, does not. So the failure is the overflow and not the mismatch.
    QTest::newRow("sum beyond a double")
        << file << "17" + QByteArray(307, '0') + ",\"17" + QByteArray(307, '0') + "\"\r\n"
        << 0 << QStringList() << qsizetype(-1) << QStringLiteral("Overflow in econf.db");
    // 10 to the power of -401 is below the smallest double and becomes 0, which is no failure.
    QTest::newRow("tiny number") << file << "0." + QByteArray(400, '0') + "1,0\r\n"
                                 << 1 << QStringList{u"0"_s} << qsizetype(-1) << none;
    QTest::newRow("CR without LF, many lines")
        << file << QByteArray("a,b\r").repeated(100000) << 100000 << QStringList{u"ab"_s, u"ab"_s}
        << qsizetype(2) << none;
    // The CR after each LF must neither add an empty line nor become part of the next field.
    QTest::newRow("LF CR order") << file << QByteArray("a,b\n\rc,d\n\r") << 2
                                 << QStringList{u"ab"_s, u"cd"_s} << qsizetype(2) << none;
    // Blank lines are passed over. They are not fields, so the end of the file after them is no
    // failure, unlike in the row of NUL bytes.
    QTest::newRow("a million blank lines") << file << QByteArray("\r\n").repeated(1000000) << 0
                                           << QStringList() << qsizetype(-1) << none;
    // Bytes that are not UTF-8 make the whole file Windows-1252.
    QTest::newRow("bytes that are no UTF-8")
        << file << QByteArray("\xff\xfe,\xc3\r\n\xe2\x82,\x80\r\n") << 2
        << QStringList{QStringLiteral("ÿþÃ"), QStringLiteral("â‚€")} << qsizetype(-1) << none;
    // The blank before the closing quote is kept and parts the two names when they are joined.
    QTest::newRow("names in Windows-1252")
        << file << QByteArray("\"\xc5ngstr\xf6m \",\"caf\xe9 M\xfcller\"\r\n") << 1
        << QStringList{QStringLiteral("Ångström café Müller")} << qsizetype(-1) << none;
    // The byte that is no UTF-8 comes after a million others, 200,000 lines of 5 bytes, and still
    // changes how the first line is read: its two bytes give two characters. The encoding
    // therefore cannot be settled from the start of the file.
    QTest::newRow("UTF-8, then Windows-1252 a megabyte on")
        << file
        << "\"\xc3\x85\",\"\"\r\n" + QByteArray("a,b\r\n").repeated(200000) + "\xe9,\"\"\r\n"
        << 200002 << QStringList{QStringLiteral("Ã…"), QStringLiteral("ab")} << qsizetype(-1)
        << none;
    // The same file with a valid last letter, so that the first line is one character. 1 + 200,000
    // + 1 lines.
    QTest::newRow("valid UTF-8 throughout")
        << file
        << "\"\xc3\x85\",\"\"\r\n" + QByteArray("a,b\r\n").repeated(200000) + "\xc3\xa9,\"\"\r\n"
        << 200002 << QStringList{QStringLiteral("Å"), QStringLiteral("ab")} << qsizetype(-1)
        << none;
    // A mark at the start of the file is dropped, one further on is kept as text. The literal is
    // split because a and b are hexadecimal digits and would be taken into the escape before them.
    QTest::newRow("byte-order marks")
        << file
        << QByteArray("\xef\xbb\xbf"
                      "a,\xef\xbb\xbf"
                      "b\r\n")
        << 1 << QStringList{QStringLiteral("a\ufeffb")} << qsizetype(-1) << none;
    QTest::newRow("50 MB line after a comma") << file << "a," + QByteArray(50 << 20, 'x') << 1
                                              << QStringList() << qsizetype((50 << 20) + 1) << none;
    // A comma alone is a line of two empty fields and gives an empty row, where a blank line gives
    // none.
    QTest::newRow("a million empty pairs") << file << QByteArray(",\n").repeated(1000000) << 1000000
                                           << QStringList{u""_s, u""_s} << qsizetype(0) << none;
    QTest::newRow("empty pairs and CR LF") << file << QByteArray(",\r\n").repeated(100000) << 100000
                                           << QStringList{u""_s, u""_s} << qsizetype(0) << none;
    // With the "a" before them the lines are 254, 255 and 256 characters long, to either side of
    // what one byte can count; the empty line after them shows that nothing is carried over.
    QTest::newRow("lines of 254 to 256 characters")
        << file
        << "a," + QByteArray(253, 'b') + "\na," + QByteArray(254, 'b') + "\na,"
            + QByteArray(255, 'b') + "\n,\n"
        << 4
        << QStringList{u"a"_s + QString(253, u'b'), u"a"_s + QString(254, u'b'),
                       u"a"_s + QString(255, u'b'), u""_s}
        << qsizetype(256) << none;
    // Three lines in each of 1000 rounds. The fourth expected line is the first of the second
    // round, so a long line is also checked after short ones.
    QTest::newRow("long and short lines by turns")
        << file << ("a," + QByteArray(300, 'x') + "\n,\na,b\n").repeated(1000) << 3000
        << QStringList{u"a"_s + QString(300, u'x'), u""_s, u"ab"_s, u"a"_s + QString(300, u'x')}
        << qsizetype(301) << none;
    // Opening a pipe that has no writer can wait without end, so the kind of file has to be
    // noticed first.
    QTest::newRow("named pipe") << QStringLiteral("fifo") << QByteArray() << 0 << QStringList()
                                << qsizetype(-1) << QStringLiteral("Not a regular file: econf.db");
    // /dev/zero gives bytes without end, and it is reached through a link, so the target counts
    // and not the link.
    QTest::newRow("link to a device")
        << QStringLiteral("device") << QByteArray() << 0 << QStringList() << qsizetype(-1)
        << QStringLiteral("Not a regular file: econf.db");
    // 256 × 1024 × 1024 = 268435456 is the largest size read; this file is one byte larger, the
    // smallest that is refused.
    QTest::newRow("sparse file over the limit")
        << QStringLiteral("sparse") << QByteArray() << 0 << QStringList() << qsizetype(-1)
        << QStringLiteral("File too large: econf.db\n\nThe file holds 268435457 bytes or more; "
                          "the program reads files of up to 268435456 bytes (256 MiB).");
    QTest::newRow("folder") << QStringLiteral("folder") << QByteArray() << 0 << QStringList()
                            << qsizetype(-1) << QStringLiteral("Is a folder: econf.db");
    QTest::newRow("link loop") << QStringLiteral("loop") << QByteArray() << 0 << QStringList()
                               << qsizetype(-1)
                               << QStringLiteral("Too many levels of links: econf.db");
    // Looking at a name needs the folders on the way searched; reading the
    // file needs it readable. Only what the system said is told.
    QTest::newRow("working folder that may not be searched")
        << QStringLiteral("unsearchable") << QByteArray("a,b\r\n") << 0 << QStringList()
        << qsizetype(-1)
        << QStringLiteral("Permission denied: econf.db\n\nThe program may not look into a folder "
                          "on the way to the file, so it cannot tell whether the file is there.");
    QTest::newRow("file that may not be read")
        << QStringLiteral("unreadable") << QByteArray("a,b\r\n") << 0 << QStringList()
        << qsizetype(-1)
        << QStringLiteral("Permission denied: econf.db\n\nThe file exists, but the program may not "
                          "read it.");
    // What the bytes amount to is not foretold: lines or a named failure will do, but no other
    // message. The seed is fixed, so the row is the same in each run.
    QTest::newRow("random bytes") << file << randomBytes(1, 1 << 20) << -1 << QStringList()
                                  << qsizetype(-1) << "any";
}

void tst_hostile::hostileFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(int, lineCount);
    QFETCH(QStringList, firstLines);
    QFETCH(qsizetype, longest);
    QFETCH(QString, failure);
    const QByteArray name("econf.db");
    const QByteArray folder = QFile::encodeName(m_work->path());
    if (kind == u"file") {
        QVERIFY(m_work->writeDataFile(contents));
    } else if (kind == u"unsearchable") {
        QVERIFY(m_work->writeDataFile(contents));
        // Without the search permission no name in the folder can be looked up. The file is
        // written first, as that would fail afterwards.
        QCOMPARE(::chmod(folder.constData(), 0600), 0);
    } else if (kind == u"unreadable") {
        QVERIFY(m_work->writeDataFile(contents));
        // Others may search the folder, so that only the file's own permission, write without
        // read, stands in the way.
        QCOMPARE(::chmod(folder.constData(), 0711), 0);
        QCOMPARE(::chmod(name.constData(), 0200), 0);
    } else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == u"device") {
        QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
    } else if (kind == u"sparse") {
        QFile sparse(QString::fromLatin1(name));
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // Lengthens the file without writing its bytes, so that it need not take up its full size
        // on disk.
        QVERIFY(sparse.resize(dataFileSizeLimit + 1));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(QString::fromLatin1(name)));
    } else if (kind == u"loop") {
        // A link to itself, which can never be resolved.
        QCOMPARE(::symlink(name.constData(), name.constData()), 0);
    }
    ReadOutcome outcome;
    {
        // Made before the change of user, so it is taken down after it. Both end with this block,
        // so the original user is back before the folder's permissions are restored.
        const Watchdog watchdog(60, QByteArray("reading ") + QTest::currentDataTag());
        std::optional<AsAnotherUser> user;
        // The other kinds are read as the user who runs the test; only these two depend on
        // permissions.
        if (kind == u"unsearchable" || kind == u"unreadable")
            user.emplace();
        outcome = readWorkingFolderFile();
    }
    ::chmod(folder.constData(), 0700);
    if (failure == u"any")
        QVERIFY2(outcome.failure.isEmpty() || isNamedFailure(outcome.failure),
                 qPrintable(outcome.failure));
    else if (failure.isEmpty())
        QCOMPARE(outcome.failure, QString());
    else
        QVERIFY2(outcome.failure.startsWith(failure), qPrintable(outcome.failure.left(200)));
    if (lineCount >= 0)
        QCOMPARE(outcome.lines.size(), lineCount);
    // mid() gives fewer lines when there are not enough, so a short outcome fails here without
    // reading past its end.
    QCOMPARE(outcome.lines.mid(0, firstLines.size()), firstLines);
    if (longest >= 0) {
        qsizetype size = 0;
        for (const QString &line : outcome.lines)
            size = std::max(size, line.size());
        QCOMPARE(size, longest);
    }
}

// Eight files of 64 KiB, each read from disk and again in blocks of 7 bytes. Such small blocks cut
// line ends, quoted fields and characters of several bytes at many places, and none of these cuts
// may change the lines or the failure.
void tst_hostile::randomBytesReadAlikeInAnyBlocks()
{
    for (quint32 seed = 2; seed < 10; ++seed) {
        const QByteArray bytes = randomBytes(seed, 64 << 10);
        QVERIFY(m_work->writeDataFile(bytes));
        const QString difference = differenceBetween(readWorkingFolderFile(),
                                                     readInBlocks(bytes, 7, swedish));
        // The seed in the message is enough to make the failing file again.
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("seed %1: ").arg(seed) + difference));
    }
}

void tst_hostile::unreadableFile()
{
    QVERIFY(m_work->writeDataFile("a,b\r\n"));
    QVERIFY(QFile::setPermissions(QStringLiteral("econf.db"), QFileDevice::WriteOwner));
    // Search permission for others, so that the user switched to below reaches the file and is
    // refused by the file itself.
    QVERIFY(QFile::setPermissions(m_work->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    // Lives to the end of the function, so the original user also comes back when a check or the
    // skip leaves early.
    const AsAnotherUser user;
    QFile probe(QStringLiteral("econf.db"));
    // Where permissions do not bind the user even after the switch, there is no refusal to test.
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions");
    QVERIFY(
        readWorkingFolderFile().failure.startsWith(QStringLiteral("Permission denied: econf.db")));
}

void tst_hostile::tooManyOpenFiles()
{
    QVERIFY(m_work->writeDataFile("a,b\r\n"));
    // The lowest free descriptor becomes the limit, so the next open fails.
    const int lowestFree = ::dup(0);
    QVERIFY(lowestFree >= 0);
    ::close(lowestFree);
    struct rlimit before;
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
    struct rlimit lowered = before;
    // A limit of n admits the descriptors 0 to n - 1. With 5 as the lowest free one, 0 to 4 are
    // taken and the next open would need 5, which is refused.
    lowered.rlim_cur = rlim_t(lowestFree);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    // The failure is looked at only once the limit is back: the sanitizers
    // need descriptors of their own to check a call on it.
    std::exception_ptr caught;
    try {
        ListLines lines;
        readListLines(QStringLiteral("econf.db"), lines, swedish);
    } catch (...) {
        caught = std::current_exception();
    }
    // Put back before the outcome is checked, since a failed check returns at once and would leave
    // the later tests with the low limit.
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &before), 0);
    QVERIFY(caught);
    QString message;
    try {
        // Thrown again to get at its type. An exception that is no Failure is not caught here and
        // goes on out of the test.
        std::rethrow_exception(caught);
    } catch (const Failure &failure) {
        message = failure.message();
    }
    QVERIFY2(message.startsWith(QStringLiteral("Too many open files: econf.db")),
             qPrintable(message));
}

// Beyond what the list can hold, the reader stops with a failure of its own
// and keeps what it held; here the list is given a small capacity.
void tst_hostile::tooManyLines()
{
    QVERIFY(m_work->writeDataFile(QByteArray("a,b\r\n").repeated(4)));
    // Room for three lines where the file holds four, so the limit is met without a huge file.
    ListLines lines(3);
    QString message;
    try {
        readListLines(QStringLiteral("econf.db"), lines, swedish);
    } catch (const Failure &failure) {
        message = failure.message();
    }
    QCOMPARE(message,
             QStringLiteral("Too many lines in econf.db: more than 3.\n\nThe list holds at "
                            "most 3 lines."));
    // The line that did not fit is not counted, and the three before it stay.
    QCOMPARE(lines.count(), 3);
}

// A reading depends on the file as it is at that moment: the second one must neither repeat the
// line of the first nor end as an empty listing.
void tst_hostile::fileVanishesBetweenOpenings()
{
    QVERIFY(m_work->writeDataFile("a,b\r\n"));
    QCOMPARE(readWorkingFolderFile().lines, QStringList{u"ab"_s});
    QVERIFY(QFile::remove(QStringLiteral("econf.db")));
    const ReadOutcome second = readWorkingFolderFile();
    QVERIFY(second.lines.isEmpty());
    QVERIFY2(second.failure.startsWith(QStringLiteral("File not found: econf.db")),
             qPrintable(second.failure));
}

// Runs with a QCoreApplication, so the reader is tested without a display.
QTEST_GUILESS_MAIN(tst_hostile)
#include "tst_hostile.moc"
