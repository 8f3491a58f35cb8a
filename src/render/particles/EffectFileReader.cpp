/*
 * Decodes particle-definition bytes into an EffectFile through EffectDecoder, which chains field
 * reads on one ByteReader. Two kinds of stop are kept apart. Running out of bytes only fails the
 * reader, so ReadEffectFile keeps the complete records read so far. A broken rule (a non-finite
 * float, a bad length, count or pool size, or a curve that CurveProblem rejects) also sets
 * broken_, and then the whole file is emptied.
 */
#include "render/particles/EffectFile.h"

#include "scene/ByteReader.h"

#include <cmath>

namespace {

// Reads fields in order. A field past the end fails the reader (the file is
// short); a field that breaks a rule also marks the file broken.
class EffectDecoder {
public:
    EffectDecoder(const std::uint8_t* data, std::size_t size) : reader_(data, size) {}

    bool Broken() const { return broken_; }

    bool Byte(std::uint8_t& value) { return reader_.ReadBytes(&value, 1); }
    bool Int(std::int32_t& value) { return reader_.ReadI32(value); }
    bool Bytes(void* destination, std::size_t length) { return reader_.ReadBytes(destination, length); }

    // A NaN or infinity counts as a broken file, not a short one.
    bool Float(float& value) { return reader_.ReadFloat(value) && Keep(std::isfinite(value)); }

    template <std::size_t N>
    bool Floats(std::array<float, N>& values)
    {
        for (float& value : values)
            if (!Float(value))
                return false;
        return true;
    }

    bool String(std::string& value, std::size_t maxLength)
    {
        std::int32_t length = 0;
        // The length is checked before anything is allocated: a negative length, or 16 for a
        // record name (the limit is 15), breaks the file.
        if (!Int(length) || !Keep(length >= 0 && static_cast<std::size_t>(length) <= maxLength))
            return false;
        value.assign(static_cast<std::size_t>(length), '\0');
        return Bytes(value.data(), value.size());
    }

    // A count of list entries: negative counts break the file.
    bool Count(std::int32_t& count) { return Int(count) && Keep(count >= 0); }

    // The points, variation and name; resampled when the curve keeps the rules.
    bool Curve(CGCurve& curve)
    {
        std::int32_t count = 0;
        if (!Int(count) || !Keep(count >= 2))
            return false;
        // Each point takes two floats, 8 bytes. A count that the remaining bytes cannot hold is
        // treated as a short file before any allocation: with 10 bytes left, at most 1 point fits,
        // so a count of 2 stops here.
        if (static_cast<std::size_t>(count) > reader_.Remaining() / 8) {
            reader_.Fail();
            return false;
        }
        curve.points.assign(static_cast<std::size_t>(count), CurvePoint{});
        for (CurvePoint& point : curve.points)
            if (!Float(point.x) || !Float(point.value))
                return false;
        // The name is 32 raw bytes with no length prefix. The points and the variation are checked
        // only after the whole curve is read, and only a curve that keeps the rules is resampled.
        if (!Float(curve.variation) || !Bytes(curve.name.data(), curve.name.size()) || !Keep(!CurveProblem(curve)))
            return false;
        curve.Resample();
        return true;
    }

    template <std::size_t N>
    bool Curves(std::array<CGCurve, N>& curves)
    {
        for (CGCurve& curve : curves)
            if (!Curve(curve))
                return false;
        return true;
    }

    bool Emission(EmissionRecord& e)
    {
        return Float(e.duration) && Byte(e.unused) && Byte(e.shape) && Float(e.extentX) && Float(e.extentZ) &&
               Float(e.radius) && Float(e.elevationMin) && Float(e.elevationMax) && Float(e.azimuthMin) &&
               Float(e.azimuthMax) && Floats(e.scale) && Int(e.countFactor) && Float(e.lifeSpeedScale) &&
               Float(e.sizeScale) && Curves(e.curves) && String(e.name, kRecordNameMax) &&
               Bytes(e.reserved.data(), e.reserved.size());
    }

    bool Particle(ParticleRecord& p)
    {
        return Float(p.lifetime) && Byte(p.worldSpace) && Byte(p.flags) && Float(p.quadWidth) && Float(p.quadHeight) &&
               Float(p.quadOffsetX) && Float(p.quadOffsetZ) && Byte(p.firstFrame) && Byte(p.lastFrame) &&
               Byte(p.tilesX) && Byte(p.tilesY) && Int(p.animationRate) && Floats(p.scale) && Curves(p.curves) &&
               String(p.textureName, kTextureNameMax) && String(p.name, kRecordNameMax) && Float(p.depthOffset) &&
               Bytes(p.reserved.data(), p.reserved.size());
    }

    bool Emitter(EmitterRecord& e)
    {
        // Pool size is checked as soon as it is read: -1 or 65537 breaks the file.
        return String(e.name, kEmitterNameMax) && Byte(e.flags) && Float(e.repeatDelay) && Float(e.startDelay) &&
               Int(e.poolSize) && Keep(e.poolSize >= 0 && e.poolSize <= kMaxPoolSize) &&
               String(e.emissionName, kEmitterNameMax) && String(e.particleName, kEmitterNameMax);
    }

    // Appends records while they are complete; false once one is not.
    template <typename Record>
    bool List(std::vector<Record>& records, bool (EffectDecoder::*read)(Record&))
    {
        std::int32_t count = 0;
        if (!Count(count))
            return false;
        // Records are read one at a time and appended only once complete, so a huge count just
        // runs into the end of the data. A file ending mid-record keeps exactly the records before
        // it.
        for (std::int32_t i = 0; i < count; ++i) {
            Record record;
            if (!(this->*read)(record))
                return false;
            records.push_back(std::move(record));
        }
        return true;
    }

private:
    // Also fails the reader, so broken_ always comes with a failed reader. ReadEffectFile looks
    // only at broken_ to choose between keeping what was read and emptying it.
    bool Keep(bool rule)
    {
        if (!rule) {
            broken_ = true;
            reader_.Fail();
        }
        return rule;
    }

    ByteReader reader_;
    bool broken_ = false;
};

} // namespace

const char* CurveProblem(const CGCurve& curve)
{
    const auto& points = curve.points;
    if (points.size() < 2)
        return "a curve has fewer than two points";
    // Exact float comparison: an end point at 0.9999 breaks the rule. A NaN first or last x is
    // reported by this check, before the finiteness check below.
    if (points.front().x != 0.0f || points.back().x != 1.0f)
        return "a curve does not run from x = 0 to x = 1";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].value))
            return "a curve point is not a finite number";
        // Neighbours with equal x are allowed; only a decrease breaks the order.
        if (i > 0 && points[i].x < points[i - 1].x)
            return "a curve's points are not in ascending x";
    }
    if (!std::isfinite(curve.variation))
        return "a curve's variation is not a finite number";
    return nullptr;
}

bool ReadEffectFile(const std::uint8_t* data, std::size_t size, EffectFile& file)
{
    file = EffectFile{};
    EffectDecoder decoder(data, size);
    // Particles are read only after every emission succeeded, and emitters only after every
    // particle. A file cut short inside the particle list keeps all emissions, the complete
    // particles and no emitters.
    if (decoder.List(file.emissions, &EffectDecoder::Emission) &&
        decoder.List(file.particles, &EffectDecoder::Particle))
        decoder.List(file.emitters, &EffectDecoder::Emitter);
    if (decoder.Broken()) {
        file = EffectFile{};
        return false;
    }
    return true;
}
