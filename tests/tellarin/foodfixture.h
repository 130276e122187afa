#pragma once

#include "tellarin/columns.h"
#include "tellarin/program.h"
#include "tellarin/shared.h"
#include "tellarin/windownames.h"

#include "common/text/numberformat.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QDir>
#include <QListWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

namespace fixture {

/// One record of the food file, with every nutrient 0 unless set by column.
struct Food {
    int number = 1;
    QString name = QStringLiteral("Apple, raw");
    int shelf = 1;
    QString servingtext = QStringLiteral("1 medium");
    double avgserving = 150;
    QString unit = QStringLiteral("g");
    std::map<int, QString> nutrients; // by food table column, as written in the file
};

/// The 42 fields of the record, as one line.
inline QByteArray record(const Food &food)
{
    using namespace tellarin;
    // Fields 9..42 in file order, by the column each goes to.
    static const int columns[] = {col::kcal, col::protein, col::fat, col::satfat, col::monofat, col::polyfat,
                                  col::cholesterol, col::carbohydrate, col::fibre, col::sugars, col::alcohol,
                                  col::calcium, col::iron, col::magnesium, col::phosphorus, col::potassium,
                                  col::sodium, col::zinc, col::copper, col::manganese, col::selenium,
                                  col::vitamina, col::retinol, col::carotene, col::vitamine, col::vitamink,
                                  col::vitaminb1, col::vitaminb2, col::niacin, col::pantothenate,
                                  col::vitaminb6, col::folate, col::vitaminb12, col::vitaminc};
    QStringList fields{QString::number(food.number), u'"' + food.name + u'"', QString::number(food.shelf),
                       u'"' + food.servingtext + u'"', QString::number(food.avgserving), u'"' + food.unit + u'"',
                       QStringLiteral("0"), QStringLiteral("0")};
    for (int column : columns) {
        const auto found = food.nutrients.find(column);
        fields.append(found == food.nutrients.end() ? QStringLiteral("0") : found->second);
    }
    return fields.join(u',').toUtf8() + '\n';
}

inline QByteArray endRecord()
{
    return QByteArray("-999\n");
}

inline void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

/// A whole program on a food file of its own: a data folder (the current folder while it
/// lives), a temporary folder for the results and a home folder for the fallback.
class Program {
public:
    explicit Program(const QByteArray &foodFile)
    {
        writeFile(data.filePath(QStringLiteral("tellarindata.csv")), foodFile);
        previousFolder = QDir::currentPath();
        QDir::setCurrent(data.path());
        qputenv("temp", temp.path().toUtf8());
        qputenv("HOME", home.path().toUtf8());
        windows = std::make_unique<common::WindowRegistry>();
        windows->setQuitFunction([this] { ++quits; });
        tellarin::defineWindows(*windows, shared);
        // Windows that other parts of the program provide may be missing in a partial build.
        for (const QString &name : {tellarin::window::yanalysis, tellarin::window::zendform})
            if (!windows->isDefined(name))
                windows->define(name, [this, name] { return new common::Form(*windows, name, QString()); });
    }
    ~Program()
    {
        windows.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previousFolder);
    }

    common::Form *start() { return windows->show(tellarin::window::a1browse); }

    template<typename T>
    T *control(const QString &window, const QString &name) const
    {
        common::Form *form = windows->find(window);
        return form ? form->findChild<T *>(name) : nullptr;
    }

    void flushUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir data;
    QTemporaryDir temp;
    QTemporaryDir home;
    QString previousFolder;
    tellarin::Shared shared;
    std::unique_ptr<common::WindowRegistry> windows;
    int quits = 0;
};

} // namespace fixture
