// Reading a quiz file whole into memory, so that a running quiz never depends
// on its file again.
#include "quiz/QuizFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace quiz {

namespace {
LoadResult tooLarge()
{
    LoadResult result;
    result.readable = true;
    result.parsed.problems.append(
        {0, QStringLiteral("файл больше %1 МБ: это не файл теста").arg(kMaxFileSize / (1024 * 1024))});
    result.parsed.problemCount = 1;
    return result;
}

// Fresh memory is mapped page by page as it is first written; on a virtual
// machine every 4 KB page costs about as much as reading 40 KB of the file.
// Large pages for the quiz's bytes make keeping a large quiz in memory cost
// little more than reading it.
void preferLargePages(QByteArray &bytes)
{
#ifdef Q_OS_LINUX
    const auto pageSize = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = (quintptr(bytes.data()) + pageSize - 1) & ~(pageSize - 1);
    const auto end = (quintptr(bytes.data()) + quintptr(bytes.size())) & ~(pageSize - 1);
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
#else
    Q_UNUSED(bytes);
#endif
}
} // namespace

QString fileAccessFailure(const QString &path)
{
    return QStringLiteral("Ошибка обращения к файлу теста: ") + path;
}

LoadResult loadQuizFile(const QString &path)
{
    // Only a plain file is a quiz: a pipe would keep the runner waiting, a
    // device would never end.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    // Unbuffered: the bytes go straight into the quiz's own array.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    const qint64 size = file.size();
    if (size > kMaxFileSize)
        return tooLarge();

    // One byte more than the size, so that a read that fills it tells of a
    // file that grew since its size was taken.
    QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
    preferLargePages(bytes);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > kMaxFileSize)
                return tooLarge();
            bytes.resize(std::min(bytes.size() * 2, qsizetype(kMaxFileSize) + 1));
        }
        const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return {};
        if (got == 0)
            break;
        filled += qsizetype(got);
    }
    bytes.truncate(filled);

    LoadResult result;
    result.readable = true;
    result.parsed = parseQuiz(std::move(bytes));
    return result;
}

} // namespace quiz
