// The engine's refusal reasons, looked up by their stable keys so that each
// has its place in the translations.
#include "view/RefusalText.h"

#include <QCoreApplication>
#include <unordered_map>

// Looks a refusal key up in a fixed table and returns its sentence in the program's language, or
// the engine's own text when the table lacks the key. OnCommand passes in the key and text of the
// engine's last message and emits no refusal for an empty result, so an unlisted key with an empty
// text stays silent.
QString RefusalText(const std::string& key, const std::string& text) {
    // Built once, on the first call. QT_TRANSLATE_NOOP marks a literal for the translation tools
    // and leaves it unchanged, so the table holds source texts. The context named in each row must
    // match the one in the lookup below, or the translation is not found.
    static const std::unordered_map<std::string, const char*> reasons = {
        {"round.kind", QT_TRANSLATE_NOOP("RefusalText", "没有这种旋转体")},
        {"round.cylinder.selection",
         QT_TRANSLATE_NOOP("RefusalText",
                           "圆柱：请依次选择三个点：底面圆心、上底面圆心、底面圆上的一点")},
        {"round.cone.selection",
         QT_TRANSLATE_NOOP("RefusalText",
                           "圆锥：请依次选择三个点：底面圆心、顶点、底面圆上的一点")},
        {"round.frustum.selection",
         QT_TRANSLATE_NOOP("RefusalText",
                           "圆台：请依次选择四个点：下底面圆心、上底面圆心、下底面圆上的一点、"
                           "上底面圆上的一点")},
        {"round.sphere.selection",
         QT_TRANSLATE_NOOP("RefusalText", "球：请依次选择两个点：球心、球面上的一点")},
        {"round.circumsphere.selection",
         QT_TRANSLATE_NOOP("RefusalText", "外接球：请只选择不共面的四个点，或者只选择一个多面体")},
        {"round.insphere.selection",
         QT_TRANSLATE_NOOP("RefusalText", "内切球：请只选择一个多面体")},
        {"round.axis.zero",
         QT_TRANSLATE_NOOP("RefusalText", "两个圆心（或圆心与顶点）重合，轴的长度为零")},
        {"round.radius.zero",
         QT_TRANSLATE_NOOP("RefusalText", "半径为零：半径上的点在轴上（或与球心重合）")},
        {"round.points.coplanar",
         QT_TRANSLATE_NOOP("RefusalText", "四个点在同一个平面上，没有过这四点的球")},
        {"round.no.circumsphere",
         QT_TRANSLATE_NOOP("RefusalText", "这个多面体的顶点不在同一个球面上，没有外接球")},
        {"round.no.insphere",
         QT_TRANSLATE_NOOP("RefusalText", "这个多面体没有与各个面都相切的内切球")},
        {"round.point.undefined", QT_TRANSLATE_NOOP("RefusalText", "所选的点中有没有确定位置的点")},
        {"circlepoint.selection",
         QT_TRANSLATE_NOOP("RefusalText", "圆上的点：请选择一个旋转体（圆柱、圆锥、圆台或球）")},
        {"net.selection",
         QT_TRANSLATE_NOOP("RefusalText",
                           "展开图：请选择一个多面体（可以再选它的一个面作为底面），"
                           "或者一个圆柱、圆锥或圆台")},
        {"net.sphere", QT_TRANSLATE_NOOP("RefusalText", "球面不能展开成平面，球没有展开图")},
        {"net.overlaps",
         QT_TRANSLATE_NOOP("RefusalText", "找不到不重叠的展开方式，没有构造展开图")},
        {"section.selection",
         QT_TRANSLATE_NOOP("RefusalText",
                           "截面：请选择一个多面体或旋转体，再依次选择平面上的三个点（不在同一条直线上）")},
        {"section.points.collinear",
         QT_TRANSLATE_NOOP("RefusalText",
                           "所选的三个点在同一条直线上（或有点没有确定的位置），不能确定平面")},
        {"section.plane.misses",
         QT_TRANSLATE_NOOP("RefusalText", "这个平面与所选的立体不相交（或只相切），没有截面")},
        {"construction.too.deep",
         QT_TRANSLATE_NOOP("RefusalText",
                           "构造的层次太深：新对象会依赖超过 5000 层的对象，没有构造")},
    };
    const auto found = reasons.find(key);
    // The stored literal is both what the translator is asked for and what comes back when it has
    // no entry. `text` is ignored here, even if it differs.
    if (found != reasons.end()) return QCoreApplication::translate("RefusalText", found->second);
    // An empty key has no row either, so it ends here too.
    return QString::fromStdString(text);
}
