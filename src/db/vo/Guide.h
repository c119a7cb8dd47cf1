#pragma once

#include "db/vo/VOBase.h"

/// A screen that data can open: `panel` is its class path, `params` its default argument.
struct DialogVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(double, level);
    FIELD(QString, panel);
    FIELD(Value, params);
    /// `x` and `y` of the feature's button on the main screen.
    FIELD(Value, btnpos);

    QString getIcon() const override { return picture(".png"); }
};

struct TaskVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<ActionVO>, action);
    FIELD(Records<TaskTipVO>, tips);
    FIELD(Records<DramaDialogVO>, dialogs);
    FIELD(Values, parameters);
    FIELD(Ref<DialogVO>, unlock);
    /// The last task of its chain.
    FIELD(bool, over);
};

struct TaskTipVO : VOBase {
    RECORD(VOBase);
    FIELD(double, x);
    FIELD(double, y);
    FIELD(double, width);
    FIELD(double, height);
    FIELD(Ref<CharVO>, npc);
    FIELD(QString, word);
    /// The control's path, starting with its screen's class name.
    FIELD(QString, button);
};

struct TaskRewardVO : RewardRow {
    RECORD(RewardRow);
};

struct TipVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<CharVO>, hero);
    FIELD(Records<TipButtonVO>, tips);

    QString getIcon() const override { return picture(".png"); }
};

struct TipButtonVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, panel);
};

struct HelpVO : VOBase {
    RECORD(VOBase);
    FIELD(Value, desc);
    FIELD(Records<HelpItemVO>, params);
};

struct HelpItemVO : VOBase {
    RECORD(VOBase);
    FIELD(Value, desc);
    FIELD(Ref<DialogVO>, dialog);
};

struct ReportTypeVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
};

struct PushVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(QString, callbacktype);
    FIELD(QString, archive);
};

/// The catalogue entry of a server call; `uuid` is module_action.
struct ActionVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, desc);
    FIELD(Ref<HomeworkVO>, homework);
    FIELD(QString, module);
    FIELD(bool, fakerpc);
    FIELD(bool, block);
    FIELD(Records<ActionParamVO>, params);
    FIELD(Records<ActionErrorVO>, errors);
    FIELD(QString, archive);
};

struct ActionParamVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, paramkey);
    FIELD(QString, paramname);
    FIELD(QString, paramtype);
    FIELD(bool, paramnull);
};

struct ActionErrorVO : VOBase {
    RECORD(VOBase);
    FIELD(QString, errorName);
    /// The error is a lack of gold, which leads the player to the charge screen.
    FIELD(bool, guide);
};
