// Scenarios about the parts of a skeletal structure are played with one bond and one text, apart.
#pragma once

#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"

inline std::shared_ptr<CUniformOrganicObj> BondAndText()
{
    auto structure = std::make_shared<CUniformOrganicObj>();
    structure->ApplyProperties({});
    structure->AddAtJoint({100, 100}, BOND_SINGLE);
    structure->AddAtJoint({300, 300}, UO_TOOL_TEXT);
    structure->Settle();
    return structure;
}
