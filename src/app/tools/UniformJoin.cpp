#include "app/tools/Tools.h"
#include "objects/shapes/UniformObj.h"

// A single open free shape that is dragged with an end onto an end of another open one continues that one's path.
void WireUniformJoin(CStelvarionView& view)
{
    view.OnJoin({
        .find = [&view](const ObjectPtr& dragged) -> std::optional<tJoin> {
            const auto* shape = dynamic_cast<const CUniformObj*>(dragged.get());
            if (!shape)
                return {};
            for (const ObjectPtr& object : view.Document().Objects()) {
                const auto* target = dynamic_cast<const CUniformObj*>(object.get());
                if (const auto end = target ? shape->FindJoiningEnd(*target) : std::nullopt)
                    return tJoin{object, *end};
            }
            return {};
        },
        .join =
            [](const ObjectPtr& dragged, const ObjectPtr& target) {
                dynamic_cast<const CUniformObj&>(*dragged).MergeInto(dynamic_cast<CUniformObj&>(*target));
            },
    });
}
