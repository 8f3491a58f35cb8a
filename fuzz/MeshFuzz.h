#pragma once
// What every mesh target does with the tree it read: what the game does
// with it, so that counts, indices and keys that disagree are found. It
// becomes a model on the device, is drawn at a few animation frames and
// hit by a ray.
#include "FuzzDevice.h"
#include "scene/Mesh.h"
#include "scene/Model.h"

inline void UseMesh(CMesh& mesh)
{
    mesh.FindFrame("SLOT1");
    CModel model;
    model.Build(&mesh, 1.5f);
    for (int frame : {0, 1, 7, -3})
        model.Draw(frame);
    model.DrawNodeTextures(2);
    model.DrawSimple();
    ResetHitTest();
    model.HitTest(1, D3DXVECTOR3(0, -1, 0), D3DXVECTOR3(0, 100, 0));
    model.ReleaseBuffers();
    model.Rebuild();
    renderDisplay.renderStatus = 0;
    ForgetRecordedCalls();
}
