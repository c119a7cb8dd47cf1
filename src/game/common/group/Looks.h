#pragma once

#include "db/Records.h"

// How records show in cells. Each of these takes a missing record.
namespace Looks {

QString iconOf(const Ref<VOBase>& record);
/// The full figure of the hero with that id.
QString figureOf(const QString& heroId);
/// The grade's border, or the plain one.
QString borderOf(const Ref<QualityVO>& grade);
/// A hero's category's grade; the grade of what a soul, piece or skill set makes; else the record's own, if it has one.
Ref<QualityVO> gradeOf(const Ref<VOBase>& record);
/// That grade as a word picture.
QString gradeWordOf(const Ref<VOBase>& record);
/// The grade of the stage that the hero has reached.
Ref<HeroQualityVO> stageGradeOf(const Ref<PlayerHeroVO>& hero);
/// "Lv.12"
QString levelText(double level);
/// The record's `desc`, for the kinds that have one.
QString descOf(const Ref<VOBase>& record);

} // namespace Looks
