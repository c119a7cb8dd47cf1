/*
 * Puts the requested picture into the popup and opens it.
 */
#pragma once

#include "game/ui/gamefront/adventure/QualifierRuleUI.h"
#include "routes/adventure.h"

/// A mode's rules, as a picture.
class QualifierRuleView : public QualifierRuleUI {
public:
    void init(const QualifierRuleArgs& args) {
        // Without a skin the picture stays as it was.
        if (!args.skin.isEmpty())
            _mcImgTxt.setSkin(args.skin);
        open();
    }
};
