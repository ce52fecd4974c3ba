#pragma once

namespace engine {

// How a drawn pixel combines with the one below it, named by the source and destination
// factors of the usual blend equation (result = src * srcFactor + dst * dstFactor).
struct BlendFunc {
    enum class Factor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor, OneMinusDstColor, SrcColor };

    Factor src = Factor::SrcAlpha;
    Factor dst = Factor::OneMinusSrcAlpha;

    constexpr BlendFunc() = default;
    constexpr BlendFunc(Factor s, Factor d) : src(s), dst(d) {}
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Straight alpha (our decoded images are not premultiplied): the default of sprites.
    static constexpr BlendFunc alphaNonPremultiplied() { return {Factor::SrcAlpha, Factor::OneMinusSrcAlpha}; }
    // Colour already multiplied by alpha.
    static constexpr BlendFunc alphaPremultiplied() { return {Factor::One, Factor::OneMinusSrcAlpha}; }
    // Adds light (glows, sparkles).
    static constexpr BlendFunc additive() { return {Factor::SrcAlpha, Factor::One}; }
    // Cuts the source's alpha out of the destination (holes in an overlay).
    static constexpr BlendFunc erase() { return {Factor::Zero, Factor::OneMinusSrcAlpha}; }
    // Overwrites the destination.
    static constexpr BlendFunc disable() { return {Factor::One, Factor::Zero}; }
};

}  // namespace engine
