// Start-up of the quiz runner and the windowless check of quiz files.
#include "quiz/Startup.h"

#include "quiz/QuizWindow.h"

#include "common/Messages.h"

#include <QTextStream>

namespace quiz {

QString describeProblems(const QString &path, const ParseResult &parsed, qsizetype shown)
{
    QStringList lines {QStringLiteral("Ошибка в файле теста: ") + path};
    const qsizetype count = std::min(shown, parsed.problems.size());
    for (qsizetype i = 0; i < count; ++i) {
        const Problem &problem = parsed.problems.at(i);
        lines << (problem.line > 0 ? QStringLiteral("Строка %1: ").arg(problem.line) : QString()) + problem.message;
    }
    if (parsed.problemCount > count)
        lines << QStringLiteral("Всего ошибок: %1.").arg(parsed.problemCount);
    return lines.join(u'\n');
}

std::unique_ptr<QuizWindow> startQuiz(const QStringList &arguments)
{
    const QString path = arguments.value(1);
    if (path.isEmpty()) {
        common::showMessage(QStringLiteral("В командной строке запуска программы\nнадо указать имя файла теста."));
        return nullptr;
    }
    LoadResult loaded = loadQuizFile(path);
    if (!loaded.readable) {
        common::showMessage(fileAccessFailure(path));
        return nullptr;
    }
    // A faulty file is refused whole: no half-loaded question, no score twice.
    if (!loaded.parsed.ok()) {
        common::showMessage(describeProblems(path, loaded.parsed, 5));
        return nullptr;
    }
    return std::make_unique<QuizWindow>(std::move(loaded.parsed.quiz));
}

int checkQuizFiles(const QStringList &paths, QTextStream &out)
{
    if (paths.isEmpty()) {
        out << "Использование: Test.exe --check ФАЙЛ_ТЕСТА...\n";
        return 1;
    }
    bool allGood = true;
    for (const QString &path : paths) {
        const LoadResult loaded = loadQuizFile(path);
        if (!loaded.readable) {
            out << path << ": " << fileAccessFailure(path) << '\n';
            allGood = false;
            continue;
        }
        const ParseResult &parsed = loaded.parsed;
        if (!parsed.ok()) {
            for (const Problem &problem : parsed.problems) {
                out << path << ':';
                if (problem.line > 0)
                    out << problem.line << ':';
                out << ' ' << problem.message << '\n';
            }
            if (parsed.problemCount > parsed.problems.size())
                out << path << ": … и ещё " << parsed.problemCount - parsed.problems.size() << '\n';
            out << path << ": ошибок: " << parsed.problemCount << '\n';
            allGood = false;
            continue;
        }
        const Quiz &quiz = parsed.quiz;
        out << path << ": тест в порядке\n"
            << "  название: " << quiz.title << '\n'
            << "  кодировка: " << common::encodingName(quiz.encoding) << '\n'
            << "  оценок: " << quiz.GradeText.size() << '\n';
        for (std::size_t i = 0; i < quiz.GradeText.size(); ++i)
            out << "    " << quiz.GradeThreshold[i] << ": " << quiz.GradeText[i] << '\n';
        out << "  вопросов: " << quiz.questionCount() << '\n';
    }
    out.flush();
    return allGood ? 0 : 1;
}

} // namespace quiz
