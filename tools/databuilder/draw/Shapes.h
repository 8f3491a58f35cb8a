#pragma once
// Signed distance functions of the basic shapes and the ways to combine
// them. Coordinates are pixels of the picture being drawn.
#include "tools/databuilder/draw/Field.h"

#include <vector>

struct Point {
    float x = 0, y = 0;
};

Shape Circle(float cx, float cy, float radius);
Shape Ellipse(float cx, float cy, float rx, float ry);
// Axis-aligned rectangle with rounded corners.
Shape RoundedBox(float left, float top, float right, float bottom, float radius);
// A line from a to b, `halfWidth` either side, with round ends.
Shape Capsule(Point a, Point b, float halfWidth);
// A closed polygon, corners in either winding.
Shape Polygon(std::vector<Point> corners);
// A circle line of the given half width.
Shape Ring(float cx, float cy, float radius, float halfWidth);
// The part of the plane within the angle range [from, to] (radians,
// clockwise from 12 o'clock as on a clock face) seen from (cx, cy).
Shape Wedge(float cx, float cy, float from, float to);
// A regular star: `points` tips at `outer`, valleys at `inner`, first tip up.
Shape Star(float cx, float cy, float outer, float inner, int points, float turn = 0);

Shape Union(Shape a, Shape b);
Shape Union(std::vector<Shape> shapes);
Shape Intersection(Shape a, Shape b);
Shape Difference(Shape a, Shape b);
// Grown by `amount` pixels (negative: shrunk); rounds convex corners.
Shape Grown(Shape shape, float amount);
// Moved by (dx, dy).
Shape Moved(Shape shape, float dx, float dy);
// Turned by `angle` radians (clockwise on screen) about (cx, cy).
Shape Turned(Shape shape, float cx, float cy, float angle);
// Scaled about (cx, cy); distances stay in pixels of the result.
Shape Scaled(Shape shape, float cx, float cy, float factor);
// Mirrored left-right about the vertical line x = axis.
Shape Mirrored(Shape shape, float axis);

constexpr float pi = 3.14159265358979f;
