#pragma once
// A board map being designed: 12 x 12 letters (column, row; row 0 nearest
// the camera), drawn with shapes (rectangles, ellipses, paths) and read
// back as a graph of floes the hero can walk.
#include <array>
#include <string>
#include <vector>

struct MapCell {
    int column = 0, row = 0;
    bool operator==(const MapCell&) const = default;
};

class MapSketch {
public:
    static constexpr int kSize = 12;
    static constexpr int kUnreached = -1;

    MapSketch();

    char At(int column, int row) const;
    void Set(int column, int row, char letter);
    bool Inside(int column, int row) const { return column >= 0 && column < kSize && row >= 0 && row < kSize; }
    // A cell the hero can stand on: any letter but water and 'D'.
    bool Walkable(int column, int row) const;
    // A plain floe ('1').
    bool Plain(int column, int row) const { return At(column, row) == '1'; }

    // Plain floes over water only: the home cells and letters stay.
    void Floe(int column, int row);
    void Rect(int column0, int row0, int column1, int row1);
    void Ellipse(float centreColumn, float centreRow, float radiusColumns, float radiusRows);
    // Two floes wide, along the row first, then along the column (or the
    // other way round).
    void Path(MapCell from, MapCell to, bool rowFirst);
    // Open water again, except on the home cells.
    void Water(int column, int row);

    // Steps from the delivery cells to every cell over walkable cells
    // (kUnreached where none leads).
    std::array<std::array<int, kSize>, kSize> StepsFromHome() const;
    // Walkable cells no way leads to from home become water.
    void DropUnreachable();
    // Whether every walkable cell still reaches home without this one.
    bool RemovableWithoutCut(int column, int row) const;

    // Plain floes, far from home first (equal steps in a fixed order).
    std::vector<MapCell> PlainByDistance() const;

    // The 12 map lines, row 0 first.
    std::vector<std::string> Lines() const;

private:
    static bool IsHome(int column, int row);
    std::array<std::array<char, kSize>, kSize> cells_; // [column][row]
};

// The hero's start, the same on every board: beside the wife, who stands
// between columns 5 and 6 and rows 9 and 10; the hidden delivery cells are
// columns 4 to 7 of row 10 (row 11 behind her is closed).
constexpr MapCell kHeroStart{6, 9};
