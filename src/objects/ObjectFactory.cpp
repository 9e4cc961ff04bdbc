#include "objects/ObjectFactory.h"

#include "objects/apparatus/AdminicleObj.h"
#include "objects/apparatus/HobDeskObj.h"
#include "objects/core/CompositeObj.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/electron/ElectronStructObj.h"
#include "objects/formula/OrganicObj.h"
#include "objects/model/ModelObj.h"
#include "objects/shapes/ArrowObj.h"
#include "objects/shapes/ReverReactionObj.h"
#include "objects/shapes/UniformObj.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "objects/tubing/LinkerObj.h"
#include "objects/tubing/PipeObj.h"
#include "objects/vessel/ContainerObj.h"

namespace {

struct tObjectClass
{
    std::string_view name;
    std::shared_ptr<Serializable> (*create)();
};

template <class Object>
constexpr tObjectClass Class()
{
    return {Object::kClassName, []() -> std::shared_ptr<Serializable> { return std::make_shared<Object>(); }};
}

constexpr tObjectClass kClasses[] = {
    Class<CAdminicleObj>(),      Class<CArrowObj>(),     Class<CBondObj>(),
    Class<CCompositeObj>(),      Class<CContainerObj>(), Class<CElectronFormulaObj>(),
    Class<CElectronStructObj>(), Class<CHobDeskObj>(),   Class<CLinkerObj>(),
    Class<CModelObj>(),          Class<COrganicObj>(),   Class<CPipeObj>(),
    Class<CReverReactionObj>(),  Class<CTextObj>(),      Class<CUniformObj>(),
    Class<CUniformOrganicObj>(),
};

} // namespace

std::shared_ptr<Serializable> CreateObject(std::string_view className)
{
    const auto* found = std::ranges::find(kClasses, className, &tObjectClass::name);
    return found == std::end(kClasses) ? nullptr : found->create();
}

std::vector<std::string_view> ObjectClassNames()
{
    std::vector<std::string_view> names;
    std::ranges::transform(kClasses, std::back_inserter(names), &tObjectClass::name);
    return names;
}

QByteArray WriteObjects(const ObjectList& objects)
{
    CArchive ar;
    ObjectList list = objects;
    SerializeObjects(list, ar);
    return ar.Bytes();
}

ObjectList ReadObjects(const QByteArray& bytes)
{
    ObjectList objects;
    if (!bytes.isEmpty()) {
        CArchive ar(bytes, CreateObject);
        SerializeObjects(objects, ar);
    }
    return objects;
}

ObjectList ReadSettledObjects(const QByteArray& bytes)
{
    ObjectList objects = ReadObjects(bytes);
    for (const ObjectPtr& object : objects)
        object->Settle();
    return objects;
}
