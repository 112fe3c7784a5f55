/*
 * Animates nodes by keeping a list of tweens in a component on each node. The public functions
 * only queue a tween with a `begin` function; a frame hook in the Animate phase steps the lists.
 * When a tween's delay has passed, `begin` reads the node's current value and returns the `apply`
 * function that writes each later one. Ending a tween only sets a flag, and step() removes flagged
 * tweens after its pass, so callbacks may add or stop tweens meanwhile.
 */
#include "engine/tween/Tween.h"

#include <list>

#include "engine/assets/Schema.h"
#include "engine/system/Frame.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace starwake::Tween {

namespace {

enum class Kind { Move, Scale, Rotate, Value };

/// Sets the tweened property for an eased progress from 0 to 1.
using Apply = std::function<void(float)>;

struct Running {
    Kind kind;
    TweenOptions options;
    std::function<Apply(Node&)> begin;  // reads the starting value
    // Empty until the delay has passed, which is how advance() tells a waiting tween from a begun
    // one.
    Apply apply;
    // Counts the delay first, then the time within the current leg.
    float elapsed = 0;
    bool backwards = false;
    bool ended = false;
};

/// Holds the tweens of one node, which so wait and die with it. Clones start without them.
class TweenPlayer : public Component {
public:
    // A list, because advance() holds a reference to its tween while a callback may append others.
    std::list<Running> tweens;

    void step() {
        // A completion may add tweens, which begin in the next frame.
        auto tween = tweens.begin();
        for (std::size_t count = tweens.size(); count > 0; --count, ++tween) {
            // A tween whose step fails is ended, so it doesn't fail again in every frame.
            if (!tween->ended && !runLogged("a tween", [&] { advance(*tween); })) tween->ended = true;
        }
        tweens.remove_if([](const Running& running) { return running.ended; });
    }

private:
    void advance(Running& tween) {
        const TweenOptions& options = tween.options;
        tween.elapsed += options.realTime ? Time::realDelta() : Time::delta();
        if (!tween.apply) {
            if (tween.elapsed < options.delay) return;
            // The excess counts towards the first leg: a delay of 0.5 passed at 0.52 starts the
            // tween 0.02 seconds in.
            tween.elapsed -= options.delay;
            // Waiting tweens of the same kind have no `apply` yet and are spared, as is this one.
            // The older tween must end here, or both would write the same property.
            for (Running& other : tweens)
                other.ended |= other.apply && other.kind == tween.kind && other.kind != Kind::Value;
            tween.apply = tween.begin(node());
        }
        // The tolerance keeps rounding in the summed time from costing an extra frame. With zero
        // seconds the leg is done at once, and the division below is skipped.
        const bool legDone = tween.elapsed + 1e-5f >= options.seconds;
        const float progress = legDone ? 1 : tween.elapsed / options.seconds;
        // On the way back the same curve is retraced, so a leg that started fast ends fast.
        tween.apply(eased(options.ease, tween.backwards ? 1 - progress : progress));
        // `apply` may have called stop(), and then the tween must not complete.
        if (!legDone || tween.ended) return;
        tween.elapsed = options.seconds > 0 ? tween.elapsed - options.seconds : 0;
        tween.ended = options.loop == TweenLoop::None;
        tween.backwards ^= options.loop == TweenLoop::PingPong;
        // Comes last, so that a stop() from within the callback isn't overwritten.
        if (options.onComplete) options.onComplete();
    }
};

const FrameHook stepping(FramePhase::Animate, 10, [] {
    // By index: a completion may give another node its first tween.
    const std::vector<Component*>& players = classInfoOf<TweenPlayer>().instances;
    // The count is taken once, so players added by completions don't lengthen this pass. A player
    // that isn't live isn't stepped, and its delays and legs stand still.
    for (std::size_t i = 0, count = players.size(); i < count; ++i) {
        if (players[i]->isLive()) static_cast<TweenPlayer*>(players[i])->step();
    }
});

void add(Handle<Node> node, Kind kind, TweenOptions options, std::function<Apply(Node&)> begin) {
    node->getOrAdd<TweenPlayer>()->tweens.push_back({kind, std::move(options), std::move(begin)});
}

Vec3 positionIn(const Node& node, Space space) {
    return space == Space::World ? node.position() : node.localPosition();
}

void setPositionIn(Node& node, Space space, Vec3 position) {
    space == Space::World ? node.setPosition(position) : node.setLocalPosition(position);
}

}  // namespace

void moveTo(Handle<Node> node, Vec3 position, TweenOptions options) {
    add(node, Kind::Move, options, [position, space = options.space](Node& moved) -> Apply {
        // The node is captured by reference, which holds because its own component keeps this
        // function. `from` is read once, so each repeated leg starts from the same place.
        return [=, &moved, from = positionIn(moved, space)](float t) {
            setPositionIn(moved, space, glm::mix(from, position, t));
        };
    });
}

void moveFrom(Handle<Node> node, Vec3 position, TweenOptions options) {
    // Must be read before the jump, as it is the target of the tween.
    const Vec3 home = positionIn(*node, options.space);
    setPositionIn(*node, options.space, position);
    moveTo(node, home, std::move(options));
}

void scaleTo(Handle<Node> node, Vec3 scale, TweenOptions options) {
    add(node, Kind::Scale, std::move(options), [scale](Node& scaled) -> Apply {
        return [=, &scaled, from = scaled.localScale()](float t) {
            scaled.setLocalScale(glm::mix(from, scale, t));
        };
    });
}

void scaleFrom(Handle<Node> node, Vec3 scale, TweenOptions options) {
    const Vec3 home = node->localScale();
    node->setLocalScale(scale);
    scaleTo(node, home, std::move(options));
}

void rotateTo(Handle<Node> node, Vec3 degrees, TweenOptions options) {
    add(node, Kind::Rotate, options,
        [degrees, inWorld = options.space == Space::World](Node& turned) -> Apply {
            const Vec3 from = inWorld ? turned.euler() : turned.localEuler();
            // From 350 to 10 degrees the turn is 20, not -340, so the angle runs up to 370.
            const Vec3 turn{deltaAngle(from.x, degrees.x), deltaAngle(from.y, degrees.y),
                            deltaAngle(from.z, degrees.z)};
            return [=, &turned](float t) {
                inWorld ? turned.setEuler(from + turn * t) : turned.setLocalEuler(from + turn * t);
            };
        });
}

void rotateBy(Handle<Node> node, Vec3 degrees, TweenOptions options) {
    add(node, Kind::Rotate, std::move(options), [degrees](Node& turned) -> Apply {
        return [=, &turned, from = turned.localRotation()](float t) {
            // Multiplying on the right turns about the node's own axes. The angles are scaled
            // before they become a rotation, or 720 degrees would collapse to no turn at all.
            turned.setLocalRotation(from * fromEuler(degrees * t));
        };
    });
}

void value(Handle<Node> node, float from, float to, std::function<void(float)> apply, TweenOptions options) {
    add(node, Kind::Value, std::move(options),
        [=](Node&) -> Apply { return [=](float t) { apply(glm::mix(from, to, t)); }; });
}

void stop(Handle<Node> node) {
    const Handle<TweenPlayer> player = node ? node->get<TweenPlayer>() : nullptr;
    if (!player) return;
    // Only flags them, since a callback may call this while step() walks the list.
    for (Running& tween : player->tweens) tween.ended = true;
}

bool isRunning(Handle<Node> node) {
    const Handle<TweenPlayer> player = node ? node->get<TweenPlayer>() : nullptr;
    // A tween still waiting for its delay counts as running.
    return player && !std::ranges::all_of(player->tweens, &Running::ended);
}

}  // namespace starwake::Tween
