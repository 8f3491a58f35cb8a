/*
 * Tree operations on CMesh: a new frame starts with an identity matrix, children get this frame as
 * their parent, and lookups walk down by name or up to the root.
 */
#include "scene/Mesh.h"

#include "resources/TextCase.h"

CMesh::CMesh() { D3DXMatrixIdentity(&matrix); }

CMesh::~CMesh() = default;

CMesh* CMesh::FindFrame(std::string_view frameName)
{
    // Checked before any name, so an "XF_" name returns the frame searched from, even when a child
    // bears that exact name.
    if (frameName.size() >= 3 && EqualIgnoringCase(frameName.substr(0, 3), "XF_"))
        return this;
    if (EqualIgnoringCase(name, frameName))
        return this;
    for (auto& child : children)
        if (CMesh* found = child->FindFrame(frameName))
            return found;
    return nullptr;
}

CMesh* CMesh::AddChild(std::unique_ptr<CMesh> child)
{
    child->parent = this;
    children.push_back(std::move(child));
    return children.back().get();
}

CMesh* CMesh::Root()
{
    CMesh* frame = this;
    while (frame->parent)
        frame = frame->parent;
    return frame;
}
