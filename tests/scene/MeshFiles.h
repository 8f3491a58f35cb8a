#pragma once
// Mesh files written line by line in the tests, with sensible defaults so
// that each test changes only the lines it is about, and a check of the
// promises every reader keeps whatever the file holds.
#include "scene/Mesh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One Object block of a text mesh: a triangle by default.
struct TextObject {
    std::string name = "Box";
    int flags = 1;
    std::string pivot = "0 0 0";
    std::vector<std::string> positions = {"0 0 0", "1 0 0", "0 1 0"};
    std::vector<std::string> textureCoordinates = {"0 0", "1 0", "0 1"};
    std::vector<std::string> normals = {"0 0 1"};
    std::vector<std::string> triangles = {"0 1 2 0 1 2 0 0 0 0 0"};
    std::vector<std::string> points;
    std::vector<std::string> segments;
    int keyCount = 0;
    std::vector<std::string> keys;
    std::vector<TextObject> children;

    std::string Text(bool root = true) const;
};

struct TextMaterial {
    std::string texture = "NONE";
    std::string rgb = "1 1 1";
};

// Globals, the Materials block and, when given, the root object.
std::string TextMeshFile(const std::vector<TextMaterial>& materials, const TextObject* root);

// One frame of an X file with its mesh: a triangle by default.
struct XFrame {
    std::string name = "Body";
    std::string matrix = "1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;;";
    std::vector<std::string> positions = {"0;0;0;,", "1;0;0;,", "0;1;0;;"};
    std::vector<std::string> faces = {"3;0,1,2;;"};
    std::vector<std::string> normals = {"0;0;1;,", "0;0;1;,", "0;0;1;;"};
    std::vector<std::string> textureCoordinates = {"0;0;,", "1;0;,", "0;1;;"};
    std::vector<std::string> colours = {"0;1;1;1;1;;,", "1;1;1;1;1;;,", "2;1;1;1;1;;;"};
    std::vector<std::string> material = {"1;1;1;1;;", "0;", "0;0;0;;", "0;0;0;;"};
    std::vector<XFrame> children;

    std::string Text(bool root = true) const;
};

// An Animation block: rotation lines "t;4;w,x,y,z;;", scale and position
// lines "t;3;x,y,z;;", for the frame named `target`.
std::string XAnimation(const std::string& target, const std::vector<std::string>& rotations,
                       const std::vector<std::string>& scales, const std::vector<std::string>& positions);
// A whole X file: header, the root frame and an animation set of `animations`.
std::string XFile(const XFrame& root, const std::vector<std::string>& animations = {});

// Little-endian fields of a binary mesh, appended in order.
struct Bytes {
    std::string data;
    Bytes& I32(std::int32_t value);
    Bytes& U32(std::uint32_t value);
    Bytes& F32(float value);
    Bytes& U16(std::uint16_t value);
    Bytes& Name(const std::string& name); // length, then the bytes
    Bytes& Identity();                    // a 4x4 identity matrix
};

// What every reader guarantees, whatever it was given: counts that match the
// lists, indices within the vertices, key counts the keys cover, a skin
// parallel to the vertices, parent links that match the tree.
::testing::AssertionResult Consistent(const CMesh& frame);

// A 24-bit BMP of the given size, coloured by `colour(x, y)` (0xRRGGBB).
std::string Bmp(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour);
