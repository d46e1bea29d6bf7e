#pragma once
// Every published value of an object, read through the property table and not through a writer:
// one "path = value" line per property, going into the owned objects and the items of owned
// collections, with a referenced component given by its name. Two objects that give the same
// text have the same published settings; a property the writer forgets shows as a difference
// between an object and the one read back from its stream.
#include <set>
#include <string>

#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/PropInfo.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/Strings.h"

inline void AppendPublishedValues(const TObject* object, const std::string& path,
                                  std::set<const TObject*>& seen, std::string& out) {
    if (!object || !seen.insert(object).second) return;
    for (const TPropInfo& prop : object->ClassType().Properties()) {
        const std::string name = path + prop.Name;
        switch (prop.Kind) {
            case tkClass: {
                const TObject* sub = prop.GetObject ? prop.GetObject(object) : nullptr;
                if (auto* collection = dynamic_cast<const TCollection*>(sub)) {
                    out += name + ".Count = " + std::to_string(collection->Count()) + "\n";
                    for (int i = 0; i < collection->Count(); ++i)
                        AppendPublishedValues(collection->Items(i),
                                              name + "[" + std::to_string(i) + "].", seen, out);
                } else {
                    AppendPublishedValues(sub, name + ".", seen, out);
                }
                break;
            }
            case tkComponent: {
                auto* c = dynamic_cast<const TComponent*>(prop.GetObject ? prop.GetObject(object)
                                                                         : nullptr);
                out += name + " = " + (c ? c->Name() : std::string("(none)")) + "\n";
                break;
            }
            case tkFloat:
                if (prop.GetFloat) out += name + " = " + FloatToStr(prop.GetFloat(object)) + "\n";
                break;
            case tkString:
                if (prop.GetStr) out += name + " = \"" + prop.GetStr(object) + "\"\n";
                break;
            case tkStrings:
                if (prop.GetStrings)
                    if (TStrings* lines = prop.GetStrings(object))
                        out += name + " = \"" + lines->Text() + "\"\n";
                break;
            case tkMethod:
                break;
            default:
                if (prop.GetOrd) out += name + " = " + std::to_string(prop.GetOrd(object)) + "\n";
                break;
        }
    }
}

inline std::string PublishedValues(const TObject* object) {
    std::set<const TObject*> seen;
    std::string out;
    AppendPublishedValues(object, "", seen, out);
    return out;
}
