// Vector and quaternion operations and the ray-triangle test.
#include "platform/graphics/D3DXMath.h"

#include <algorithm>
#include <cmath>

D3DXQUATERNION* D3DXQuaternionRotationYawPitchRoll(D3DXQUATERNION* out, float yaw, float pitch, float roll)
{
    // Each rotation uses half its angle, since turning by a about a unit axis is the quaternion
    // (axis times sin(a/2), cos(a/2)).
    const float cy = std::cos(yaw / 2), sy = std::sin(yaw / 2);
    const float cp = std::cos(pitch / 2), sp = std::sin(pitch / 2);
    const float cr = std::cos(roll / 2), sr = std::sin(roll / 2);
    // The product q(roll about z), then q(pitch about x), then q(yaw about y).
    *out = D3DXQUATERNION(cy * sp * cr + sy * cp * sr, sy * cp * cr - cy * sp * sr, cy * cp * sr - sy * sp * cr,
                          cy * cp * cr + sy * sp * sr);
    return out;
}

D3DXQUATERNION* D3DXQuaternionNormalize(D3DXQUATERNION* out, const D3DXQUATERNION* q)
{
    const float length = std::sqrt(q->x * q->x + q->y * q->y + q->z * q->z + q->w * q->w);
    // A zero quaternion gives zero rather than dividing by a length of zero.
    if (length == 0.0f)
        *out = D3DXQUATERNION(0, 0, 0, 0);
    else
        *out = D3DXQUATERNION(q->x / length, q->y / length, q->z / length, q->w / length);
    return out;
}

void D3DXQuaternionToAxisAngle(const D3DXQUATERNION* q, D3DXVECTOR3* axis, float* angle)
{
    // The axis is the vector part without rescaling, so for a unit quaternion its length is
    // sin(angle/2); either output pointer may be null.
    if (axis)
        *axis = D3DXVECTOR3(q->x, q->y, q->z);
    // Rounding can push w a hair past 1; acos would then give NaN.
    if (angle)
        *angle = 2.0f * std::acos(std::clamp(q->w, -1.0f, 1.0f));
}

D3DXVECTOR2* D3DXVec2Normalize(D3DXVECTOR2* out, const D3DXVECTOR2* v)
{
    // A zero-length vector gives zero instead of dividing by zero.
    const float length = std::sqrt(v->x * v->x + v->y * v->y);
    *out = length == 0.0f ? D3DXVECTOR2(0, 0) : D3DXVECTOR2(v->x / length, v->y / length);
    return out;
}

D3DXVECTOR3* D3DXVec3Normalize(D3DXVECTOR3* out, const D3DXVECTOR3* v)
{
    const float length = D3DXVec3Length(v);
    *out = length == 0.0f ? D3DXVECTOR3(0, 0, 0) : *v / length;
    return out;
}

// The square root of the vector's dot product with itself.
float D3DXVec3Length(const D3DXVECTOR3* v) { return std::sqrt(D3DXVec3Dot(v, v)); }

float D3DXVec3Dot(const D3DXVECTOR3* a, const D3DXVECTOR3* b) { return a->x * b->x + a->y * b->y + a->z * b->z; }

D3DXVECTOR3* D3DXVec3Cross(D3DXVECTOR3* out, const D3DXVECTOR3* a, const D3DXVECTOR3* b)
{
    *out = D3DXVECTOR3(a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x);
    return out;
}

D3DXVECTOR4* D3DXVec3Transform(D3DXVECTOR4* out, const D3DXVECTOR3* v, const D3DXMATRIX* m)
{
    // v is taken as the row vector (x, y, z, 1) times m, so the fourth row of m adds the
    // translation.
    const float x = v->x, y = v->y, z = v->z;
    *out = D3DXVECTOR4(x * m->_11 + y * m->_21 + z * m->_31 + m->_41, x * m->_12 + y * m->_22 + z * m->_32 + m->_42,
                       x * m->_13 + y * m->_23 + z * m->_33 + m->_43, x * m->_14 + y * m->_24 + z * m->_34 + m->_44);
    return out;
}

D3DXVECTOR3* D3DXVec3TransformCoord(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DXMATRIX* m)
{
    D3DXVECTOR4 r;
    D3DXVec3Transform(&r, v, m);
    *out = r.w == 0.0f ? D3DXVECTOR3(r.x, r.y, r.z) : D3DXVECTOR3(r.x / r.w, r.y / r.w, r.z / r.w);
    return out;
}

BOOL D3DXIntersectTri(const D3DXVECTOR3* p0, const D3DXVECTOR3* p1, const D3DXVECTOR3* p2, const D3DXVECTOR3* rayOrigin,
                      const D3DXVECTOR3* rayDirection, float* u, float* v, float* distance)
{
    // Solve origin + t dir = p0 + u e1 + v e2 by Cramer's rule.
    const D3DXVECTOR3 e1 = *p1 - *p0;
    const D3DXVECTOR3 e2 = *p2 - *p0;
    D3DXVECTOR3 p;
    // p is direction cross e2, and det = e1 dot p is the triple product of direction, e1 and e2,
    // which is zero when the ray is parallel to the triangle's plane.
    D3DXVec3Cross(&p, rayDirection, &e2);
    const float det = D3DXVec3Dot(&e1, &p);
    if (det == 0.0f)
        return 0; // the ray runs parallel to the triangle
    const float invDet = 1.0f / det;
    const D3DXVECTOR3 s = *rayOrigin - *p0;
    // u is the weight of p1 in the hit point; outside 0 to 1 the ray passes beside the triangle.
    // E.g. the triangle (0,0,0), (1,0,0), (0,1,0) and a ray from (0.25, 0.25, 1) along (0, 0, -1)
    // give det 1 and u 0.25.
    const float hitU = D3DXVec3Dot(&s, &p) * invDet;
    if (hitU < 0.0f || hitU > 1.0f)
        return 0;
    D3DXVECTOR3 q;
    D3DXVec3Cross(&q, &s, &e1);
    // v is the weight of p2; for the example above q is (0, 1, -0.25) and v is 0.25, and u plus v
    // over 1 means the ray passes beyond the edge from p1 to p2.
    const float hitV = D3DXVec3Dot(rayDirection, &q) * invDet;
    if (hitV < 0.0f || hitU + hitV > 1.0f)
        return 0;
    // t counts in lengths of rayDirection, so it is a true distance only for a unit direction; in
    // the example t is 1.
    const float t = D3DXVec3Dot(&e2, &q) * invDet;
    if (t < 0.0f)
        return 0; // behind the origin
    // The outputs are written only on a hit, and any of them may be null.
    if (u)
        *u = hitU;
    if (v)
        *v = hitV;
    if (distance)
        *distance = t;
    return 1;
}
