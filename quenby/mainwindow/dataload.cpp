// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataload.h"

#include "databasetexts.h"

#include "quenby/nutrients.h"

#include "common/text/nutrientlimits.h"
#include "common/text/resultspaths.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace quenby {

namespace {

using common::DataFileError;
using common::FieldReader;
using common::RecordLayout;
using common::Value;
using namespace Qt::StringLiterals;

constexpr int compositionFields = col::count - 1;
constexpr double endRecordNumber = 9000;
constexpr int highestFoodNumber = 2000;
// A row of rdatab.csv: the label of the group and one field per column of refint.
constexpr int referenceFields = refcol::count;
constexpr int aminoAcids = 9;
constexpr int aminoAcidRecords = 31;
constexpr int aminoAcidValues = 11;

// The fields of a composition record before its nutrients: only the names, texts and the
// unread field 9 may hold a text.
struct RecordField {
    const char *word;
    bool numeric;
};
constexpr RecordField recordFields[col::kcal] = {
    {"", false},     {"number", true},       {"shelf1", true}, {"shelf2", true},     {"shelf3", true},
    {"name", false}, {"servingtext", false}, {"unit", false},  {"avgserving", true}, {"field 9", false},
};

const char *wordOf(int column)
{
    return column < col::kcal ? recordFields[column].word : nutrientAt(column).word;
}

bool isNumericColumn(int column)
{
    return column >= col::kcal || recordFields[column].numeric;
}

// Names a column of the reference intakes in a message: protein's, or that of the nutrient
// compared with it.
QString referenceWord(int refColumn)
{
    if (refColumn == refcol::protein)
        return QString::fromLatin1(nutrientAt(col::protein).word);
    for (const Nutrient &n : nutrients())
        if (n.refColumn == refColumn)
            return QString::fromLatin1(n.word);
    return {};
}

std::optional<QString> noProblem(double)
{
    return std::nullopt;
}

// What is wrong with a number in this column of a composition record.
std::optional<QString> compositionProblem(int column, double value)
{
    if (column == col::avgserving)
        return common::servingProblem(value);
    if (column >= col::kcal)
        return common::nutrientProblem(value, nutrientAt(column).unit);
    return std::nullopt;
}

// The next field. The description of what was expected is made only when the file ends
// here, so that reading stays cheap.
template<typename Describe> Value readDescribed(FieldReader &file, Describe describe)
{
    if (file.atEnd())
        file.readField(describe());
    return file.readField();
}

enum class Empty : bool { Allowed, Refused };

// The next field, which must be a number or, where allowed, empty; `problem` says what is
// wrong with a number that is one. A quoted number counts as its number and is kept as one.
template<typename Describe, typename Problem>
Value readNumeric(FieldReader &file, const RecordLayout &layout, Describe describe, Empty empty, Problem problem)
{
    const int line = file.lineNumber();
    const Value field = readDescribed(file, describe);
    if (FieldReader::holdsNothing(field)) {
        if (empty == Empty::Refused)
            file.refuseInRecord(layout, line, describe(), FieldReader::notANumber(Value()));
        return Value();
    }
    const auto number = FieldReader::numberIn(field);
    if (!number || !std::isfinite(*number))
        file.refuseInRecord(layout, line, describe(), FieldReader::notANumber(field));
    if (const auto why = problem(*number))
        file.refuseInRecord(layout, line, describe(), *why + u", but the file holds "_s + file.lastFieldQuoted());
    return field.isNumber() ? field : Value(*number);
}

// The next field, a name that the program shows: it may not be empty or blank.
template<typename Describe> Value readName(FieldReader &file, Describe describe)
{
    const int line = file.lineNumber();
    Value field = readDescribed(file, describe);
    if (field.toText().trimmed().isEmpty())
        file.refuse(line, describe(), u"should be a name, but the field is empty"_s);
    return field;
}

int foodNumber(const FieldReader &file, const Value &field, int line)
{
    const auto number = FieldReader::numberIn(field);
    if (number && *number == std::floor(*number) && *number >= 0 && *number <= highestFoodNumber)
        return int(*number);
    if (field.isEmpty() && file.atEnd())
        throw DataFileError(file.locatedAt(line, u"the file ends without the end record %1"_s.arg(endRecordNumber)));
    file.refuse(line, u"the food number"_s,
                u"should be a whole number from 0 to %1, but the file holds %2"_s.arg(highestFoodNumber)
                    .arg(file.lastFieldQuoted()));
}

QString compositionField(int column, const QString &foodNumber)
{
    return u"field %1 (%2) of food %3"_s.arg(column).arg(QString::fromLatin1(wordOf(column)), foodNumber);
}

// The food number of a record as the file writes it, as a number where it reads as one.
QString foodNumberOf(const QStringList &written)
{
    const auto number = FieldReader::numberIn(Value(written.value(0)));
    return number ? Value(*number).toText() : written.value(0);
}

const RecordLayout &compositionLayout()
{
    static const RecordLayout layout {
        compositionFields,
        [](int column) {
            if (!isNumericColumn(column))
                return common::FieldKind::Text;
            // The food number and the shelf codes are whole numbers.
            return column < col::name ? common::FieldKind::WholeNumber : common::FieldKind::Number;
        },
        [](int column, const QStringList &written) { return compositionField(column, foodNumberOf(written)); },
        [](const QStringList &written) { return u"the record of food %1"_s.arg(foodNumberOf(written)); },
    };
    return layout;
}

// A heading, read only to be dropped: its fields are texts.
RecordLayout headingLayout(int fields, const QString &heading)
{
    return {
        fields,
        [](int) { return common::FieldKind::Text; },
        [](int field, const QStringList &) { return u"field %1"_s.arg(field); },
        [heading](const QStringList &) { return heading; },
    };
}

QString referenceValueWord(int column, int group, const QString &blockWord)
{
    return u"the %1 value of population group %2 of the %3 block"_s.arg(referenceWord(column))
        .arg(group)
        .arg(blockWord);
}

// A record of rdatab.csv: the label of the group, then its values.
RecordLayout referenceLayout(int group, const QString &blockWord)
{
    return {
        referenceFields,
        [](int field) { return field > 1 ? common::FieldKind::Number : common::FieldKind::Text; },
        [group, blockWord](int field, const QStringList &) { return referenceValueWord(field - 1, group, blockWord); },
        [group, blockWord](const QStringList &) {
            return u"the record of population group %1 of the %2 block"_s.arg(group).arg(blockWord);
        },
    };
}

QString aminoAcidValueWord(int column, int row)
{
    return u"value %1 of record %2"_s.arg(column).arg(row);
}

// A record of aacomp.csv: a name, then its values.
RecordLayout aminoAcidLayout(int row)
{
    return {
        1 + aminoAcidValues,
        [](int field) { return field > 1 ? common::FieldKind::Number : common::FieldKind::Text; },
        [row](int field, const QStringList &) { return aminoAcidValueWord(field - 1, row); },
        [row](const QStringList &) { return u"record %1"_s.arg(row); },
    };
}

} // namespace

QStringList dataFileNames()
{
    QStringList files;
    for (const Database database : databases)
        files << textsOf(database).compositionFile;
    return files << u"rdatab.csv"_s << u"aacomp.csv"_s;
}

QString exportHeading()
{
    QStringList fields {u"meal"_s, u"amount"_s, u"name"_s};
    for (const Nutrient &n : nutrients())
        fields << QString::fromUtf16(n.exportName);
    return fields.join(u',');
}

common::ResultsFolder::Result createResultsFiles(Shared &shared, const QString &folder, const QString &fallbackFolder)
{
    common::ResultsFolder::Result placed =
        shared.resultsFolder.place({folder, fallbackFolder}, [&shared](const QString &place) {
            shared.txtpath = common::joinPath(place, u"foodout.txt"_s);
            shared.csvpath = common::joinPath(place, u"foodout.csv"_s);
            QString failure;
            if (!shared.resultsFile.create(shared.txtpath)) {
                failure = shared.resultsFile.errorString();
            } else if (!shared.exportFile.create(shared.csvpath)) {
                failure = shared.exportFile.errorString();
            } else {
                shared.exportFile.line(exportHeading());
                if (!shared.exportFile.failed())
                    return QString();
                failure = shared.exportFile.errorString();
            }
            shared.resultsFile.close();
            shared.exportFile.close();
            return failure;
        });
    if (placed.outcome != common::ResultsFolder::Outcome::Created) {
        shared.txtpath.clear();
        shared.csvpath.clear();
    }
    return placed;
}

void loadCompositionFile(FieldReader &file, Shared &shared)
{
    file.checkSeparator(compositionFields);
    // The heading is dropped, whatever it holds.
    file.beginRecord();
    for (int field = 1; field <= compositionFields; ++field)
        readDescribed(file, [field] { return u"field %1 of the heading record"_s.arg(field); });
    file.endRecord(headingLayout(compositionFields, u"the heading record"_s));

    const RecordLayout &layout = compositionLayout();
    std::array<Value, compositionFields + 1> record;
    for (;;) {
        file.beginRecord();
        const int line = file.lineNumber();
        const Value first =
            readDescribed(file, [] { return u"a food number or the end record %1"_s.arg(endRecordNumber); });
        if (FieldReader::numberIn(first) == endRecordNumber)
            break;
        const int n = foodNumber(file, first, line);
        const QString number = QString::number(n);
        record[col::number] = double(n);
        for (int column = 2; column <= compositionFields; ++column) {
            const auto describe = [column, &number] { return compositionField(column, number); };
            record[std::size_t(column)] = isNumericColumn(column)
                ? readNumeric(file, layout, describe, Empty::Allowed,
                              [column](double v) { return compositionProblem(column, v); })
                : readDescribed(file, describe);
        }
        file.endRecord(layout);
        // A later record of the same number replaces every column of the earlier one.
        for (int column = 1; column <= compositionFields; ++column)
            shared.foodtab.at(n, column) = std::move(record[std::size_t(column)]);
        shared.foodcount = n;
    }
}

void clearMealTotals(Shared &shared)
{
    for (int row = 1; row <= totalToDate; ++row)
        for (int column = 1; column < col::count; ++column)
            shared.mealtot.at(row, column) = 0;
}

void loadReferenceIntakes(FieldReader &file, ReferenceSet refset, Shared &shared)
{
    const int block = blockOf(refset);
    const QString blockWord = wordsOf(refset).block;
    file.checkSeparator(referenceFields);
    file.beginRecord();
    file.skipFields(referenceFields, u"the heading of %1 fields"_s.arg(referenceFields));
    file.endRecord(headingLayout(referenceFields, u"the heading"_s));
    // The blocks before the chosen one are dropped record by record, so that a line of too
    // many fields there is refused where it stands.
    for (const ReferenceSet earlier : referenceSets) {
        if (blockOf(earlier) >= block)
            continue;
        const QString earlierWord = wordsOf(earlier).block;
        for (int group = 1; group <= populationGroups; ++group) {
            file.beginRecord();
            file.skipFields(referenceFields, u"the %1 block of reference intakes"_s.arg(earlierWord));
            file.endRecord(referenceLayout(group, earlierWord));
        }
    }
    for (int group = 1; group <= populationGroups; ++group) {
        const RecordLayout layout = referenceLayout(group, blockWord);
        file.beginRecord();
        readDescribed(file, [group, &blockWord] {
            return u"the label of population group %1 of the %2 block"_s.arg(group).arg(blockWord);
        });
        for (int column = 1; column < refcol::count; ++column)
            shared.refint.at(group, column) = readNumeric(
                file, layout, [group, column, &blockWord] { return referenceValueWord(column, group, blockWord); },
                Empty::Refused, noProblem);
        file.endRecord(layout);
    }
}

void loadAminoAcids(FieldReader &file, Shared &shared)
{
    file.checkSeparator(3 + aminoAcids);
    file.beginRecord();
    file.skipFields(3, u"the heading"_s);
    for (int k = 1; k <= aminoAcids; ++k)
        shared.aaname[std::size_t(k)] =
            readName(file, [k] { return u"the name of amino acid %1 in the heading"_s.arg(k); });
    file.endRecord(headingLayout(3 + aminoAcids, u"the heading"_s));
    for (int row = 0; row < aminoAcidRecords; ++row) {
        const RecordLayout layout = aminoAcidLayout(row);
        file.beginRecord();
        shared.aafoodname[std::size_t(row)] = readName(file, [row] { return u"the name of record %1"_s.arg(row); });
        for (int column = 1; column <= aminoAcidValues; ++column)
            shared.aatable.at(row, column) = readNumeric(
                file, layout, [row, column] { return aminoAcidValueWord(column, row); }, Empty::Refused, noProblem);
        file.endRecord(layout);
    }
}

DataLoadOutcome runDataLoad(Shared &shared, const QString &dataFolder, const QString &temporaryFolder,
                            const QString &fallbackFolder)
{
    DataLoadOutcome outcome;
    // The data are read and checked first: a refused data file leaves every results file,
    // an earlier run's too, as it was.
    const QDir folder(dataFolder);
    try {
        {
            FieldReader composition(folder.filePath(textsOf(shared.dbchoice).compositionFile));
            loadCompositionFile(composition, shared);
        }
        clearMealTotals(shared);
        FieldReader references(folder.filePath(u"rdatab.csv"_s));
        loadReferenceIntakes(references, shared.refset, shared);
        FieldReader aminoAcidFile(folder.filePath(u"aacomp.csv"_s));
        loadAminoAcids(aminoAcidFile, shared);
    } catch (const DataFileError &error) {
        outcome.failure = error.message();
        return outcome;
    }
    outcome.dataRead = true;

    const common::ResultsFolder::Result placed = createResultsFiles(shared, temporaryFolder, fallbackFolder);
    switch (placed.outcome) {
    case common::ResultsFolder::Outcome::HeldByAnotherRun:
        outcome.runningWithResultsIn = placed.folder;
        outcome.failure = u"Another run of quenby holds %1"_s.arg(QDir::toNativeSeparators(placed.folder));
        return outcome;
    case common::ResultsFolder::Outcome::Failed:
        outcome.failure = placed.failures.join(u'\n');
        return outcome;
    case common::ResultsFolder::Outcome::Created:
        break;
    }
    outcome.resultsCreated = true;
    return outcome;
}

} // namespace quenby
