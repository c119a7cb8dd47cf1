/*
 * Offers the calls that work on what the player holds, such as heroes, partners, skills, equipment
 * and items. Each façade fixes its module name, and each method passes its arguments in wire order
 * to `Facade::request` with its own name as the action. The same action can therefore occur in
 * several modules: `ship` exists for heroes, partners, skills and equipment, each with its own
 * argument list. All the calls here use the default mode, so each asks for the busy cover until
 * its answer.
 */
#pragma once

#include "routes/equip.h"
#include "service/action/Facade.h"

// Inherits privately, as its siblings do, so callers see only the named actions and not `request`
// or its modes.
class HeroAction : Facade {
public:
    explicit HeroAction(RtmfpConnection& connection) : Facade(connection, "hero") {}

    /// Awakens.
    void breakup(const QString& heroid, OnAnswer success = {}, OnError error = {}) {
        request("breakup", {heroid}, success, error);
    }
    /// Recruits with souls; `hid` is the static record's id.
    void buy(const QString& hid, OnAnswer success = {}, OnError error = {}) { request("buy", {hid}, success, error); }
    void enroll(const QString& enrollid, OnAnswer success = {}, OnError error = {}) {
        request("enroll", {enrollid}, success, error);
    }
    // Takes no id, unlike `enroll`; the action name alone tells the server what is wanted.
    void enroll10(OnAnswer success = {}, OnError error = {}) { request("enroll10", {}, success, error); }
    /// Moves a hero within the line-up; `herocat` is "fighter".
    void replace(const QString& herocat, int place, int present, OnAnswer success = {}, OnError error = {}) {
        // `place` and `present` are both plain numbers, so the compiler accepts them swapped; the
        // order here is the order on the wire.
        request("replace", {herocat, place, present}, success, error);
    }
    /// Puts an owned hero into the line-up.
    void ship(const QString& phid, int pos, OnAnswer success = {}, OnError error = {}) {
        request("ship", {phid, pos}, success, error);
    }
    void trainingconfirm(OnAnswer success = {}, OnError error = {}) { request("trainingconfirm", {}, success, error); }
    void trainingreq(const QString& heroid, const QString& tid, OnAnswer success = {}, OnError error = {}) {
        request("trainingreq", {heroid, tid}, success, error);
    }
    void transfer(const QString& itemid, const QString& targetid, const QString& sourceid, OnAnswer success = {},
                  OnError error = {}) {
        // The target precedes the source. All three are texts, so a swapped pair compiles and
        // would be sent the wrong way round.
        request("transfer", {itemid, targetid, sourceid}, success, error);
    }
    void unship(const QString& phid, OnAnswer success = {}, OnError error = {}) {
        request("unship", {phid}, success, error);
    }
    /// Advances to the next stage.
    void upgrade(const QString& heroid, OnAnswer success = {}, OnError error = {}) {
        request("upgrade", {heroid}, success, error);
    }
};

class PartnerAction : Facade {
public:
    explicit PartnerAction(RtmfpConnection& connection) : Facade(connection, "partner") {}

    void ship(const QString& partnerid, int pos, OnAnswer success = {}, OnError error = {}) {
        request("ship", {partnerid, pos}, success, error);
    }
};

class TechAction : Facade {
public:
    explicit TechAction(RtmfpConnection& connection) : Facade(connection, "tech") {}

    void active(const QString& starid, OnAnswer success = {}, OnError error = {}) {
        request("active", {starid}, success, error);
    }
    void changetype(const QString& techid, OnAnswer success = {}, OnError error = {}) {
        request("changetype", {techid}, success, error);
    }
};

class SkillAction : Facade {
public:
    explicit SkillAction(RtmfpConnection& connection) : Facade(connection, "skill") {}

    /// Enhances.
    void qualify(const QString& skillid, const Texts& materials, OnAnswer success = {}, OnError error = {}) {
        // `materials` becomes one nested list: two materials give the arguments skillid, [a, b],
        // not three arguments in a row.
        request("qualify", {skillid, materials}, success, error);
    }
    /// `pos` is "skill1" to "skill3".
    void ship(const QString& skillid, const QString& heroid, const QString& pos, OnAnswer success = {},
              OnError error = {}) {
        // The slot goes as a text such as "skill2", not as a number as in the hero and partner
        // calls.
        request("ship", {skillid, heroid, pos}, success, error);
    }
};

class PieceAction : Facade {
public:
    explicit PieceAction(RtmfpConnection& connection) : Facade(connection, "piece") {}

    void compose(const QString& pieceskillid, OnAnswer success = {}, OnError error = {}) {
        request("compose", {pieceskillid}, success, error);
    }
    void execute(const QString& pieceskillid, int pos, OnAnswer success = {}, OnError error = {}) {
        request("execute", {pieceskillid, pos}, success, error);
    }
};

class EquipAction : Facade {
public:
    explicit EquipAction(RtmfpConnection& connection) : Facade(connection, "equip") {}

    void compose(const QString& pieceid, OnAnswer success = {}, OnError error = {}) {
        request("compose", {pieceid}, success, error);
    }
    void decompose(const QString& equipid, OnAnswer success = {}, OnError error = {}) {
        request("decompose", {equipid}, success, error);
    }
    /// Enhances; `quickly` is "quick" or nothing.
    void qualify(const QString& equipid, const QString& quickly = {}, OnAnswer success = {}, OnError error = {}) {
        // Without "quick" the second argument is still sent, as null, so the argument count does
        // not change.
        request("qualify", {equipid, orNull(quickly)}, success, error);
    }
    void sale(const Texts& equips, OnAnswer success = {}, OnError error = {}) {
        // All the pieces go in one call: three ids are one list argument of three texts, and an
        // empty list is still sent.
        request("sale", {equips}, success, error);
    }
    /// Fits the piece on an owned hero.
    void ship(const QString& equipid, const QString& heroid, OnAnswer success = {}, OnError error = {}) {
        request("ship", {equipid, heroid}, success, error);
    }
    void shipall(const QString& heroid, OnAnswer success = {}, OnError error = {}) {
        // Sends the hero alone; unlike `ship`, it names no piece, so the choice is not made here.
        request("shipall", {heroid}, success, error);
    }
    /// Smelts.
    void upgrade(const QString& equipid, const CheckedList<ChosenFragment>& pieces, OnAnswer success = {},
                 OnError error = {}) {
        // The fragments go as one list of objects beside the id. `Argument` has no constructor for
        // a `CheckedList`, so `onTheWire` supplies the `Value` that it does take.
        request("upgrade", {equipid, onTheWire(pieces)}, success, error);
    }

private:
    static Value onTheWire(const CheckedList<ChosenFragment>& pieces);
};

class ItemAction : Facade {
public:
    explicit ItemAction(RtmfpConnection& connection) : Facade(connection, "item") {}

    void shop(const QString& goodsid, int amount, OnAnswer success = {}, OnError error = {}) {
        request("shop", {goodsid, amount}, success, error);
    }
    /// `soulid` is the choice from a hero box.
    void useitem(const QString& itemid, const QString& soulid = {}, OnAnswer success = {}, OnError error = {}) {
        // For an item without a choice the arguments are itemid, null.
        request("useitem", {itemid, orNull(soulid)}, success, error);
    }
};

class TaobaoAction : Facade {
public:
    explicit TaobaoAction(RtmfpConnection& connection) : Facade(connection, "taobao") {}

    void buy(const QString& slotid, OnAnswer success = {}, OnError error = {}) {
        request("buy", {slotid}, success, error);
    }
    /// Refreshes the offers.
    void enforce(OnAnswer success = {}, OnError error = {}) { request("enforce", {}, success, error); }
};
