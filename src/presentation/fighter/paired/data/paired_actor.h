#pragma once

#include <array>

namespace Varkos::Fighter {

/// The two roles of a paired interaction. On the ground the initiator is on top.
enum class PairedActor { Initiator, Partner };

inline constexpr std::array BothActors{PairedActor::Initiator, PairedActor::Partner};

constexpr PairedActor Other(PairedActor actor) {
    return actor == PairedActor::Initiator ? PairedActor::Partner : PairedActor::Initiator;
}

/// One value for each role.
template <class T>
struct ActorPair {
    T initiator;
    T partner;

    T& operator[](PairedActor actor) { return actor == PairedActor::Initiator ? initiator : partner; }
    const T& operator[](PairedActor actor) const { return actor == PairedActor::Initiator ? initiator : partner; }
};

} // namespace Varkos::Fighter
