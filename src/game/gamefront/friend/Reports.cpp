/*
 * Sorts fight reports and turns each into a label, a text with names filled in and a replay
 * outcome. The text comes from the record of the report's type. For the tournament type `ext`
 * picks one of two lines in it, "0" meaning the first, and the replay outcome rests on the same
 * test.
 */
#include "game/gamefront/friend/Reports.h"

#include "game/Game.h"
#include "ui/Markup.h"

namespace {

bool isTournament(const ReportVO& report) {
    return report.type == u"reporttype_qualifier";
}

/// Fills each placeholder's first occurrence. All are found before any is filled, so a value is never searched.
QString filled(QString markup, std::initializer_list<std::pair<QString, QString>> values) {
    // Keyed by position from the back, so a replacement does not shift the placeholders still to
    // be filled: with finds at 2 and 20, the one at 20 goes first.
    std::map<qsizetype, std::pair<QString, QString>, std::greater<>> lastFirst;
    for (const auto& value : values)
        if (const qsizetype at = markup.indexOf(value.first); at >= 0)
            lastFirst[at] = value;
    for (const auto& [at, value] : lastFirst)
        markup.replace(at, value.first.size(), escapeMarkup(value.second));
    return markup;
}

} // namespace

Records<ReportVO> newestReportsFirst(const PassportVO& player) {
    auto reports = player.reportsList();
    std::ranges::stable_sort(reports, std::greater(), [](const auto& report) { return orZero(report->createtime); });
    return reports;
}

QString reportLabel(const ReportVO& report) {
    static const QHash<QString, QString> labels{
        {"reporttype_qualifier", "天下烽歌"}, {"reporttype_challenge", "擂台"}, {"reporttype_ladder", "争霸"}};
    return labels.value(report.type, "残章");
}

QString reportMarkup(const ReportVO& report) {
    const auto type = App::db->get<ReportTypeVO>(report.type);
    if (!type)
        return {};
    if (!isTournament(report))
        return filled(type->desc, {{"{competitorname}", report.competitorname}, {"{ext}", report.ext}});
    const QStringList lostAndWon = type->desc.split(u'\r');
    // Both outcomes need a line of their own, or index 1 below would be out of range.
    if (lostAndWon.size() < 2)
        return {};
    return filled(lostAndWon[report.ext == u"0" ? 0 : 1], {{"{competitorname}", report.competitorname}});
}

int replayOutcome(const ReportVO& report) {
    return isTournament(report) && report.ext != u"0" ? 1 : 2;
}
