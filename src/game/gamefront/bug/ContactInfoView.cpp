/*
 * Fills in the contact details already on record and sends the edited ones, closing once they are
 * accepted.
 */
#include "game/gamefront/bug/ContactInfoView.h"

#include "game/Game.h"

ContactInfoView::ContactInfoView() {
    _btnOk.onClick = [this] { send(); };
}

void ContactInfoView::init() {
    _tfqq.setText(App::db->passport->issueqq);
    _tfPhone.setText(App::db->passport->issuephone);
    _tfGroup.setText("加入VIP讨论群获取更多信息：" + Config::customService);
    open();
}

void ContactInfoView::send() {
    const QString qq = QString(_tfqq.text()).remove(u' ');
    const QString phone = QString(_tfPhone.text()).remove(u' ');
    // One of the two is enough; with both empty nothing is sent and the popup stays.
    if (!qq.isEmpty() || !phone.isEmpty())
        App::action->issue.contract(qq, phone, {shown, [this] { close(); }});
}
