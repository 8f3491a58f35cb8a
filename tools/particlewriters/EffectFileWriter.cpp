/*
 * Serialises an EffectFile as three counted lists (emissions, particles, emitters), with numbers
 * in little-endian form. EffectEncoder appends to the caller's string. Each writer returns false
 * on the first value that breaks a rule and keeps the reason, so the && chains stop right there.
 * EncodeEffectFile clears the bytes on failure, so a caller never sees partial output.
 * WriteEffectFile touches the file only once encoding has succeeded.
 */
#include "tools/particlewriters/EffectFileWriter.h"

#include "render/particles/EffectFile.h"
#include "platform/LittleEndian.h"
#include "tools/resourcewriters/ReplaceFile.h"

#include <cmath>

namespace {

// Writes fields in the reader's order; the first field that breaks a rule
// stops the writing with its reason.
class EffectEncoder {
public:
    // Holds a reference, so the string must outlive the encoder.
    explicit EffectEncoder(std::string& bytes) : bytes_(bytes) {}

    const std::string& Error() const { return error_; }

    // Byte, Int and Bytes cannot fail. They return true only so they can sit in the && chains
    // beside the checked writers.
    bool Byte(std::uint8_t value)
    {
        bytes_.push_back(static_cast<char>(value));
        return true;
    }
    bool Int(std::int32_t value)
    {
        AppendLittleEndian(bytes_, value);
        return true;
    }
    template <std::size_t N>
    bool Bytes(const std::array<std::uint8_t, N>& values)
    {
        bytes_.append(reinterpret_cast<const char*>(values.data()), N);
        return true;
    }

    // A NaN or an infinity is refused here, so no non-finite number reaches the bytes.
    bool Float(float value)
    {
        if (!std::isfinite(value))
            return Fail("a number is not finite");
        AppendLittleEndian(bytes_, value);
        return true;
    }
    template <std::size_t N>
    bool Floats(const std::array<float, N>& values)
    {
        for (float value : values)
            if (!Float(value))
                return false;
        return true;
    }

    // Writes an int32 length and then the raw characters, with no terminator. For example, "fire"
    // takes 4 + 4 = 8 bytes.
    bool String(const std::string& value, std::size_t maxLength)
    {
        if (value.size() > maxLength)
            return Fail("the name \"" + value + "\" is longer than " + std::to_string(maxLength) + " characters");
        Int(static_cast<std::int32_t>(value.size()));
        bytes_ += value;
        return true;
    }

    // The count must fit the int32 length field; 0x7FFFFFFF is the largest value it can hold.
    bool Count(std::size_t count)
    {
        if (count > 0x7FFFFFFF)
            return Fail("a list is too long");
        return Int(static_cast<std::int32_t>(count));
    }

    // Layout: point count, then x and value for each point, then the variation, then the name's
    // bytes. Two points take 4 + 16 + 4 = 24 bytes before the name.
    bool Curve(const CGCurve& curve)
    {
        if (const char* problem = CurveProblem(curve))
            return Fail(problem);
        // Finite, as CurveProblem made sure.
        Count(curve.points.size());
        for (const CurvePoint& point : curve.points) {
            Float(point.x);
            Float(point.value);
        }
        Float(curve.variation);
        bytes_.append(curve.name.data(), curve.name.size());
        return true;
    }

    template <std::size_t N>
    bool Curves(const std::array<CGCurve, N>& curves)
    {
        for (const CGCurve& curve : curves)
            if (!Curve(curve))
                return false;
        return true;
    }

    bool Emission(const EmissionRecord& e)
    {
        return Float(e.duration) && Byte(e.unused) && Byte(e.shape) && Float(e.extentX) && Float(e.extentZ) &&
               Float(e.radius) && Float(e.elevationMin) && Float(e.elevationMax) && Float(e.azimuthMin) &&
               Float(e.azimuthMax) && Floats(e.scale) && Int(e.countFactor) && Float(e.lifeSpeedScale) &&
               Float(e.sizeScale) && Curves(e.curves) && String(e.name, kRecordNameMax) && Bytes(e.reserved);
    }

    bool Particle(const ParticleRecord& p)
    {
        return Float(p.lifetime) && Byte(p.worldSpace) && Byte(p.flags) && Float(p.quadWidth) && Float(p.quadHeight) &&
               Float(p.quadOffsetX) && Float(p.quadOffsetZ) && Byte(p.firstFrame) && Byte(p.lastFrame) &&
               Byte(p.tilesX) && Byte(p.tilesY) && Int(p.animationRate) && Floats(p.scale) && Curves(p.curves) &&
               String(p.textureName, kTextureNameMax) && String(p.name, kRecordNameMax) && Float(p.depthOffset) &&
               Bytes(p.reserved);
    }

    bool Emitter(const EmitterRecord& e)
    {
        // The pool size is checked before any of the emitter's bytes are written.
        if (e.poolSize < 0 || e.poolSize > kMaxPoolSize)
            return Fail("the pool size " + std::to_string(e.poolSize) + " is outside 0.." +
                        std::to_string(kMaxPoolSize));
        return String(e.name, kEmitterNameMax) && Byte(e.flags) && Float(e.repeatDelay) && Float(e.startDelay) &&
               Int(e.poolSize) && String(e.emissionName, kEmitterNameMax) && String(e.particleName, kEmitterNameMax);
    }

    // Writes the count, then each record through the member function `write` picks, stopping at
    // the first record that fails.
    template <typename Record>
    bool List(const std::vector<Record>& records, bool (EffectEncoder::*write)(const Record&))
    {
        if (!Count(records.size()))
            return false;
        for (const Record& record : records)
            if (!(this->*write)(record))
                return false;
        return true;
    }

private:
    // Writing stops at the first failure, so the reason kept here is the first rule broken.
    bool Fail(std::string reason)
    {
        error_ = std::move(reason);
        return false;
    }

    std::string& bytes_;
    std::string error_;
};

} // namespace

bool EncodeEffectFile(const EffectFile& file, std::string& bytes, std::string& error)
{
    // The output starts empty, so earlier contents of `bytes` never leak into the file.
    bytes.clear();
    EffectEncoder encoder(bytes);
    if (encoder.List(file.emissions, &EffectEncoder::Emission) &&
        encoder.List(file.particles, &EffectEncoder::Particle) && encoder.List(file.emitters, &EffectEncoder::Emitter))
        return true;
    // Partial bytes are dropped, so on false the caller gets only the reason.
    error = encoder.Error();
    bytes.clear();
    return false;
}

// The file is replaced only after the whole encoding has succeeded.
bool WriteEffectFile(std::string_view path, const EffectFile& file, std::string& error)
{
    std::string bytes;
    return EncodeEffectFile(file, bytes, error) && ReplaceFile(path, bytes, error);
}
