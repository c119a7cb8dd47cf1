/*
 * Builds the two word lists for random names by cutting long strings into pieces of one or two
 * characters. The surname tables also feed the given names, so a change to them alters both lists.
 * Each list is built on the first call and kept, so the returned references stay valid.
 */
#include "plugin/gateway/Names.h"

namespace {

const char* const singleSurnames = "赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜戚谢邹喻柏水窦章"
                                   "云苏潘葛奚范彭郎鲁韦昌马苗凤花方俞任袁柳酆鲍史唐费廉岑薛雷贺倪汤滕殷罗毕郝邬安常"
                                   "乐于时傅皮卞齐康伍余元卜顾孟平黄和穆萧尹姚邵湛汪祁毛禹狄米贝明臧计伏成戴谈宋茅庞"
                                   "熊纪舒屈项祝董梁杜阮蓝闵席季麻强贾路娄危江童颜郭梅盛林刁钟徐邱骆高夏蔡田樊胡凌霍"
                                   "虞万支柯昝管卢莫经房裘缪干解应宗丁宣贲邓郁单杭洪包诸左石崔吉钮龚程嵇邢滑裴陆荣翁"
                                   "荀羊於惠甄麹家封芮羿储靳汲邴糜松井段富巫乌焦巴弓牧隗山谷车侯宓蓬全郗班仰秋仲伊宫"
                                   "宁仇栾暴甘钭厉戎祖武符刘景詹束龙叶幸司韶郜黎蓟薄印宿白怀蒲邰从鄂索咸籍赖卓蔺屠蒙"
                                   "池乔阴郁胥能苍双闻莘党翟谭贡劳逄姬申扶堵冉宰郦雍郤璩桑桂濮牛寿通边扈燕冀郏浦尚农"
                                   "温别庄晏柴瞿阎充慕连茹习宦艾鱼容向古易慎戈廖庾终暨居衡步都耿满弘匡国文寇广禄阙东"
                                   "欧殳沃利蔚越夔隆师巩厍聂晁勾敖融冷訾辛阚那简饶空曾毋沙乜养鞠须丰巢关蒯相查后荆红"
                                   "游竺";

const char* const doubleSurnames = "权逯盖益桓公万俟司马上官欧阳夏侯诸葛闻人东方赫连皇甫尉迟公羊澹台公冶宗政濮阳淳于"
                                   "单于太叔申屠公孙仲孙轩辕令狐钟离宇文长孙慕容鲜于闾丘司徒司空亓官司寇仉督子车颛孙"
                                   "端木巫马公西漆雕乐正壤驷公良";

const char* const singleNames = "伟刚勇毅俊峰强军平保东文辉力明永健世广志义兴良海山仁波宁贵福生龙元全国胜学祥才发"
                                "武新利清飞彬富顺信子杰涛昌成康星光天达安岩中茂进林有坚和彪博诚先敬震振壮会思群豪"
                                "心邦承乐绍功松善厚庆磊民友裕河哲江超浩亮政谦亨奇固之轮翰朗伯宏言若鸣朋斌梁栋维启"
                                "克伦翔旭鹏泽晨辰士以建家致树炎德行时泰盛雄琛";

// Length counts UTF-16 units, which is one for each character in these tables. Only the last piece
// can be shorter: five characters cut by 2 give pieces of 2, 2 and 1.
QStringList cut(const QString& text, int length) {
    QStringList pieces;
    for (qsizetype i = 0; i < text.size(); i += length)
        pieces << text.mid(i, length);
    return pieces;
}

QStringList doubleNames() {
    constexpr int count = 1321;
    const QStringList last{"友儿", "小萱"};
    QStringList names{"致远", "俊驰", "雨泽", "烨磊", "天佑 ", "文 博"};
    for (const QString& first : cut("子伯仲叔季孟元奉公云长景怀承明正德思若清凌无千寒秋春夜星月青紫碧雪梦婉慕念", 1))
        for (const QString& second : cut("轩然远川岳风霄辰渊衡瑾瑜策谋略武威烈达安宁翊昭彦鸿羽歌岚烟瑶璃萱薇霜舟城", 1))
            names << first + second;
    // The 37 by 36 characters give 1332 pairs, 1338 names with the six in front. first() keeps
    // 1319, dropping the last 19 pairs, and the two closing names make 1321. It needs at least
    // 1319 to take from, so the tables can't shrink below that.
    return names.first(count - last.size()) + last;
}

} // namespace

const QStringList& surnames() {
    static const QStringList names = cut(singleSurnames, 1) + cut(doubleSurnames, 2);
    return names;
}

const QStringList& givenNames() {
    // The pair is removed before cutting; being two characters at an even position, it leaves the
    // later pairs aligned.
    static const QStringList names =
        cut(singleSurnames, 1) + cut(singleNames, 1) + cut(QString(doubleSurnames).remove("仉督"), 2) + doubleNames();
    return names;
}
