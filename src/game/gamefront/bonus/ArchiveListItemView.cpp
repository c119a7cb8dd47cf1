/*
 * Draws one archive from its current step: the goal's text, the rewards and the state of the
 * claim. An archive without steps gets an empty reward list and `Claim::None`.
 */
#include "game/gamefront/bonus/ArchiveListItemView.h"

#include "game/common/Goals.h"
#include "game/gamefront/bonus/HomeworkRules.h"

void ArchiveListItemView::setDataSource(const Ref<FestivityArchiveVO>& archive) {
    const auto step = HomeworkRules::currentStep(*archive);
    _tfName.setText(archive->name);
    _tfDesc.setText(Goals::textOf(Utils::isFestivityComplete(step, archive->cond), archive->cond));
    _mcItems.setRows(step ? step->rewards : Records<FestivityBonusVO>());
    showClaim(HomeworkRules::archiveClaim(*archive), _btnOk, _mcHave, &_mcLock);
}
