/*
 * Ties each setting's name to its static field and default in one table, which both reset() and
 * set() walk. A setting missing from the table gets no default here and cannot be set by name.
 */
#include "Config.h"

namespace {

struct Setting {
    const char* name;
    std::variant<QString*, int*, bool*> field;
    Value byDefault;
};

const Setting settings[] = {
    {"resPath", &Config::resPath, "ui/"},
    {"uiPath", &Config::uiPath, ""},
    {"tipDelay", &Config::tipDelay, 200},
    {"tipFollowMove", &Config::tipFollowMove, true},
    {"touchScrollEnable", &Config::touchScrollEnable, true},
    {"mouseWheelEnable", &Config::mouseWheelEnable, true},
    {"gateway", &Config::gateway, ""},
    {"portal", &Config::portal, ""},
    {"gameId", &Config::gameId, "zendrik"},
    {"dev", &Config::dev, 1},
    {"brelt", &Config::brelt, "brelt"},
    {"cacheURL", &Config::cacheURL, "brelt"},
    {"token", &Config::token, ""},
    {"agent", &Config::agent, "rq"},
    {"deviceType", &Config::deviceType, Config::DEVICE_WEB},
    {"customService", &Config::customService, ""},
};

// The field's type picks the conversion. A new type in the variant needs its own branch, as the
// last one takes a bool for granted.
void assign(const Setting& setting, const Value& value) {
    if (const auto text = std::get_if<QString*>(&setting.field))
        **text = value.text();
    else if (const auto number = std::get_if<int*>(&setting.field))
        **number = value.toInt();
    else
        *std::get<bool*>(setting.field) = value.truthy();
}

// Applies the defaults during static initialisation. It must stay below the table, since objects
// in one source file are initialised in order.
[[maybe_unused]] const bool defaultsApplied = (Config::reset(), true);

} // namespace

void Config::reset() {
    for (const Setting& setting : settings)
        assign(setting, setting.byDefault);
    // These have no name in the table, so set() cannot reach them.
    userConfig = {};
    activityTip.clear();
    adventureTip.clear();
}

void Config::set(const QString& name, const Value& value) {
    for (const Setting& setting : settings)
        if (name == setting.name)
            assign(setting, value);
}
