// The kind of an object in words, then its labels or its number.
#include "panel/ObjectCaption.h"

#include <QCoreApplication>
#include <QStringList>
#include <unordered_map>

namespace {

// Turns an ObjectName into display text: KindWord maps the kind key to a source word,
// ObjectCaption translates that word and appends the labels or the number, and ObjectCaptions
// joins several such captions. The static table holds untranslated literals and translation
// happens at each call, so a change of language shows in the next caption.
const char* KindWord(const std::string& kind) {
    static const std::unordered_map<std::string, const char*> words = {
        {"point", QT_TRANSLATE_NOOP("ObjectCaption", "点")},
        {"segment", QT_TRANSLATE_NOOP("ObjectCaption", "线段")},
        {"face", QT_TRANSLATE_NOOP("ObjectCaption", "面")},
        {"polyhedron", QT_TRANSLATE_NOOP("ObjectCaption", "多面体")},
        {"cylinder", QT_TRANSLATE_NOOP("ObjectCaption", "圆柱")},
        {"cone", QT_TRANSLATE_NOOP("ObjectCaption", "圆锥")},
        {"frustum", QT_TRANSLATE_NOOP("ObjectCaption", "圆台")},
        {"sphere", QT_TRANSLATE_NOOP("ObjectCaption", "球")},
        {"circumsphere", QT_TRANSLATE_NOOP("ObjectCaption", "外接球")},
        {"insphere", QT_TRANSLATE_NOOP("ObjectCaption", "内切球")},
        {"axes", QT_TRANSLATE_NOOP("ObjectCaption", "坐标系")},
        {"net", QT_TRANSLATE_NOOP("ObjectCaption", "展开图")},
        {"section", QT_TRANSLATE_NOOP("ObjectCaption", "截面")},
    };
    const auto found = words.find(kind);
    // An unknown kind gets a general word, so the caller can pass the result on without a null
    // check.
    return found == words.end() ? QT_TRANSLATE_NOOP("ObjectCaption", "对象") : found->second;
}

}  // namespace

QString ObjectCaption(const ObjectName& name) {
    // A section's crossing point without a label: its place in its section.
    if (name.kind == "section-point")
        return QCoreApplication::translate("ObjectCaption", "点 %1（截面 %2）")
            .arg(name.number)
            .arg(name.section);
    const QString kind = QCoreApplication::translate("ObjectCaption", KindWord(name.kind));
    if (!name.labels.empty())
        return QStringLiteral("%1 %2").arg(kind, QString::fromStdString(name.labels));
    // Reached only without labels. A number of 0 or less counts as none: a face with number 3
    // gives "面 3", with number 0 just "面".
    if (name.number > 0) return QStringLiteral("%1 %2").arg(kind).arg(name.number);
    return kind;
}

// An empty list gives an empty string, and a single name gets no separator.
QString ObjectCaptions(const std::vector<ObjectName>& names) {
    QStringList captions;
    for (const ObjectName& name : names) captions << ObjectCaption(name);
    return captions.join(QCoreApplication::translate("ObjectCaption", "、"));
}
