// SPDX-License-Identifier: GPL-3.0-or-later
// One line for the window, one for each widget, one for each printed text, fields split by tabs:
//   window  WIDTH HEIGHT BACKGROUND FONT TITLE
//   KIND    PARENT X Y WIDTH HEIGHT FONT TEXTCOLOUR FILL OUTLINE ALIGNMENT FLAGS TEXT
//   print   PARENT X Y FONT COLOUR TEXT
// A FONT is four fields: family, point size, weight, italic (0 or 1); a colour is #aarrggbb or
// "-" for none; FLAGS holds "w" (wraps) and "c" (checked), or is "-"; a text has its
// backslashes, tabs and line ends written as \\, \t and \n. A floor reads it at its start,
// so reading is a split of lines and fields and nothing more.
#include "windowtexts.h"

#include <QList>

#include <array>

using namespace Qt::StringLiterals;

namespace benchmark {

namespace {

// One name for each kind, read and written as the first field of a widget line.
constexpr std::array<std::pair<TextWidget::Kind, const char *>, 7> kindNames {{
    {TextWidget::Kind::Label, "label"},
    {TextWidget::Kind::PushButton, "button"},
    {TextWidget::Kind::RadioButton, "option"},
    {TextWidget::Kind::CheckBox, "checkbox"},
    {TextWidget::Kind::GroupBox, "groupbox"},
    {TextWidget::Kind::Frame, "frame"},
    {TextWidget::Kind::Picture, "picture"},
}};

// Works on UTF-8 bytes; multi-byte sequences hold no ASCII bytes, so only the four characters
// change: a tab becomes the two characters backslash and t. A carriage return is escaped as \r as
// well.
QByteArray escaped(const QString &text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString unescaped(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c != '\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const char next = field[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return QString::fromUtf8(out);
}

QByteArray number(double value)
{
    // Ten significant digits in the shortest form: 12.5 is written as "12.5".
    return QByteArray::number(value, 'g', 10);
}

QByteArray colour(const QColor &color)
{
    // The ARGB value as eight hex digits, padded with zeros: opaque red is #ffff0000, fully
    // transparent red #00ff0000. An invalid colour is written as "-", which `Fields::colour` reads
    // back as invalid.
    return color.isValid() ? '#' + QByteArray::number(color.rgba(), 16).rightJustified(8, '0') : "-";
}

QByteArray font(const TextFont &font)
{
    // The family is escaped so that a tab in it cannot split the fields.
    return escaped(font.family) + '\t' + number(font.pointSize) + '\t' + QByteArray::number(font.weight) + '\t' +
        (font.italic ? "1" : "0");
}

// The fields of one line, read from the front.
class Fields {
public:
    explicit Fields(const QByteArray &line) : m_fields(line.split('\t')) {}

    qsizetype size() const { return m_fields.size(); }
    bool ok() const { return m_ok; }
    // Reading past the last field gives an empty field and marks the line as bad; every typed
    // reader goes through here, so a short line shows up in `ok()` once the line is read.
    QByteArray raw() { return m_next < m_fields.size() ? m_fields[m_next++] : (m_ok = false, QByteArray()); }
    QString text() { return unescaped(raw()); }
    int integer()
    {
        bool ok = false;
        const int value = raw().toInt(&ok);
        // Once false it stays false, so one check after the whole line covers every field.
        m_ok = m_ok && ok;
        return value;
    }
    double real()
    {
        bool ok = false;
        const double value = raw().toDouble(&ok);
        m_ok = m_ok && ok;
        return value;
    }
    QColor colour()
    {
        const QByteArray field = raw();
        if (field == "-")
            return {};
        bool ok = false;
        // The '#' is skipped before parsing, and a field without it marks the line as bad.
        const QRgb rgba = field.mid(1).toUInt(&ok, 16);
        m_ok = m_ok && ok && field.startsWith('#');
        return QColor::fromRgba(rgba);
    }
    TextFont font()
    {
        // Reads the four fields in the order that `font()` writes them.
        TextFont f;
        f.family = text();
        f.pointSize = real();
        f.weight = integer();
        f.italic = integer() != 0;
        return f;
    }
    QRect rect()
    {
        const int x = integer();
        const int y = integer();
        const int width = integer();
        const int height = integer();
        return QRect(x, y, width, height);
    }

private:
    QList<QByteArray> m_fields;
    qsizetype m_next = 0;
    bool m_ok = true;
};

// Empty for any name not in the table; "window" and "print" are handled before this is asked.
std::optional<TextWidget::Kind> kindNamed(const QByteArray &name)
{
    for (const auto &[kind, kindName] : kindNames)
        if (name == kindName)
            return kind;
    return std::nullopt;
}

const char *nameOf(TextWidget::Kind kind)
{
    for (const auto &[k, name] : kindNames)
        if (k == kind)
            return name;
    // A kind missing from the table is written as a label.
    return "label";
}

std::optional<WindowTexts> failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

QByteArray writeWindowTexts(const WindowTexts &texts)
{
    // The window line comes first and has no parent field.
    QByteArray out = "window\t" + QByteArray::number(texts.size.width()) + '\t' +
        QByteArray::number(texts.size.height()) + '\t' + colour(texts.background) + '\t' + font(texts.font) + '\t' +
        escaped(texts.title) + '\n';
    // A widget's index in `widgets` is the parent number used by the print lines and widget lines
    // placed in it.
    for (std::size_t i = 0; i < texts.widgets.size(); ++i) {
        const TextWidget &w = texts.widgets[i];
        const QRect &g = w.geometry;
        QByteArray flags = QByteArray(w.wordWrap ? "w" : "") + (w.checked ? "c" : "");
        out += QByteArray(nameOf(w.kind)) + '\t' + QByteArray::number(w.parent) + '\t' + QByteArray::number(g.x()) +
            '\t' + QByteArray::number(g.y()) + '\t' + QByteArray::number(g.width()) + '\t' +
            QByteArray::number(g.height()) + '\t' + font(w.font) + '\t' + colour(w.textColor) + '\t' + colour(w.fill) +
            '\t' + colour(w.outline) + '\t' + QByteArray::number(w.alignment) + '\t' + (flags.isEmpty() ? "-" : flags) +
            '\t' + escaped(w.text) + '\n';
        // Printed texts follow the line of their picture and name it by its index.
        for (const PrintedText &p : w.printed)
            out += "print\t" + QByteArray::number(i) + '\t' + number(p.origin.x()) + '\t' + number(p.origin.y()) +
                '\t' + font(p.font) + '\t' + colour(p.color) + '\t' + escaped(p.text) + '\n';
    }
    return out;
}

std::optional<WindowTexts> readWindowTexts(const QByteArray &text, QString *error)
{
    WindowTexts texts;
    bool windowRead = false;
    // Counts every line from 1, empty ones included, so the numbers in the errors match the file.
    int number = 0;
    // A final line end leaves an empty last line, which is skipped.
    for (const QByteArray &line : text.split('\n')) {
        ++number;
        if (line.isEmpty())
            continue;
        Fields fields(line);
        const QByteArray kind = fields.raw();
        // The parent must be -1 or a widget already read, so a widget line naming parent 0 before
        // any widget line fails.
        const int parent = kind == "window" ? -1 : fields.integer();
        if (parent < -1 || parent >= int(texts.widgets.size()))
            return failed(error, u"line %1: no widget %2 before it"_s.arg(number).arg(parent));
        if (kind == "window") {
            texts.size.setWidth(fields.integer());
            texts.size.setHeight(fields.integer());
            texts.background = fields.colour();
            texts.font = fields.font();
            texts.title = fields.text();
            windowRead = true;
        } else if (kind == "print") {
            // A printed text needs a widget; the window cannot hold one.
            if (parent < 0)
                return failed(error, u"line %1: a printed text outside a picture"_s.arg(number));
            PrintedText p;
            // x is read on its own line because the order in which a constructor's arguments are
            // evaluated is unspecified.
            const double x = fields.real();
            p.origin = QPointF(x, fields.real());
            p.font = fields.font();
            p.color = fields.colour();
            p.text = fields.text();
            texts.widgets[std::size_t(parent)].printed.push_back(std::move(p));
        } else if (const auto widgetKind = kindNamed(kind)) {
            TextWidget w;
            w.kind = *widgetKind;
            w.parent = parent;
            w.geometry = fields.rect();
            w.font = fields.font();
            w.textColor = fields.colour();
            w.fill = fields.colour();
            w.outline = fields.colour();
            w.alignment = fields.integer();
            // "-" contains neither letter, so both flags are false.
            const QByteArray flags = fields.raw();
            w.wordWrap = flags.contains('w');
            w.checked = flags.contains('c');
            w.text = fields.text();
            texts.widgets.push_back(std::move(w));
        } else {
            return failed(error, u"line %1: no kind %2"_s.arg(number).arg(QString::fromUtf8(kind)));
        }
        // Fields past those read are ignored; only missing or unparsable ones fail.
        if (!fields.ok())
            return failed(error, u"line %1: a field is missing or not a number"_s.arg(number));
        // A widget or print line before the window line is parsed but then rejected here.
        if (!windowRead)
            return failed(error, u"line %1: the window's line is not first"_s.arg(number));
    }
    // Empty input, or input of only empty lines, has no window line.
    if (!windowRead)
        return failed(error, u"no window line"_s);
    return texts;
}

} // namespace benchmark
