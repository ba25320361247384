// Reads Qt Linguist catalogues (.ts) and says what in them would show a wrong or an English text:
// an entry without a translation, one marked unfinished (lupdate marks every new source text so),
// one vanished or obsolete (its source text is gone), and a translation whose %1, %2 ... or whose
// keyboard accelerator ('&') differ from its source text's. Prints each, and exits 1 if any.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Message {
    QString context, source, translation, type;
};

QList<Message> messagesOf(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1StringView("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1StringView("message")) {
            message = Message{context, {}, {}, {}};
        } else if (name == QLatin1StringView("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1StringView("translation")) {
            message.type = xml.attributes().value(QLatin1StringView("type")).toString();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// An accelerator is '&' before a letter or digit ("&&" is a plain ampersand).
bool hasAccelerator(const QString& text) {
    static const QRegularExpression accelerator(QStringLiteral("(^|[^&])&[^&\\s]"));
    return accelerator.match(text).hasMatch();
}

QStringList faultsOf(const Message& message) {
    QStringList faults;
    if (!message.type.isEmpty())
        faults.append(QStringLiteral("is %1").arg(message.type));
    else if (message.translation.isEmpty())
        faults.append(QStringLiteral("has no translation"));
    if (message.translation.isEmpty())
        return faults;
    if (placeholders(message.translation) != placeholders(message.source))
        faults.append(QStringLiteral("has other placeholders than its source"));
    if (hasAccelerator(message.translation) != hasAccelerator(message.source))
        faults.append(QStringLiteral("has an accelerator where its source has none, or none "
                                     "where it has one"));
    return faults;
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    int faults = 0;
    for (const QString& path : QCoreApplication::arguments().mid(1)) {
        QString error;
        const QList<Message> messages = messagesOf(path, &error);
        if (!error.isEmpty() || messages.isEmpty()) {
            out << path
                << ": cannot be read: " << (error.isEmpty() ? QStringLiteral("no entry") : error)
                << '\n';
            ++faults;
            continue;
        }
        for (const Message& message : messages)
            for (const QString& fault : faultsOf(message)) {
                out << path << ": " << message.context << ": \"" << message.source << "\" " << fault
                    << '\n';
                ++faults;
            }
    }
    out.flush();
    return faults == 0 ? 0 : 1;
}
