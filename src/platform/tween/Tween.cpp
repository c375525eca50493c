/*
 * Moves numbers and display properties over time from one process-wide list. launch adds a tween;
 * start, once its delay is over, takes shared properties from tweens already running and reads the
 * starting values; step applies the current moment and fires the callbacks. Ending a tween only
 * sets a flag, and advanceTweens clears the list after its pass, because callbacks may add or kill
 * tweens during it.
 */
#include "platform/tween/Tween.h"

#include "platform/runtime/System.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brisfolk {
namespace {

// Width and scaleX share SIZE_X, and height and scaleY share SIZE_Y, so a tween of one takes over
// from a tween of the other.
enum class Property { VALUE, X, Y, SIZE_X, SIZE_Y, ROTATION, ALPHA };

/// One number on its way.
struct Track {
    Property property;
    std::function<double()> get;
    std::function<void(double)> set;
    double to = 0;
    double from = 0;
};

struct Tween {
    const void* target = nullptr;
    // Expires with the owner. live() must hold before a track is used, since the tracks refer to
    // the target directly.
    std::weak_ptr<const void> life;
    std::vector<Track> tracks;
    TweenOptions options;
    double startTime = 0;
    double duration = 0;
    bool started = false;
    bool over = false;

    bool live() const { return !over && !life.expired(); }
};

struct Tweens {
    std::vector<std::shared_ptr<Tween>> all;
};

std::vector<std::shared_ptr<Tween>>& tweens() {
    return processWide<Tweens>().all;
}

void takeOver(const Tween& newer, Tween& older) {
    const auto taken = std::erase_if(older.tracks, [&](const Track& track) {
        return std::ranges::count(newer.tracks, track.property, &Track::property) > 0;
    });
    // A tween made without tracks, just for its callbacks, loses nothing here and so is not ended.
    if (taken > 0 && older.tracks.empty())
        older.over = true;
}

void start(Tween& tween) {
    // Tweens still waiting for their delay are passed over; they take over in their turn when they
    // start.
    for (const auto& other : tweens())
        if (other->started && other->target == tween.target)
            takeOver(tween, *other);
    tween.started = true;
    // Read now rather than at launch, so a delayed tween sets out from where the target is after
    // the delay.
    for (Track& track : tween.tracks)
        track.from = track.get();
    // Comes after the walk over the list, because the callback may add tweens to it.
    if (tween.options.onStart)
        tween.options.onStart();
}

/// Sets the tracks for a moment given in runs since the start, and answers whether that was the end.
bool apply(Tween& tween, double runs) {
    const TweenOptions& options = tween.options;
    const bool finished = tween.duration <= 0 || (options.repeat != FOREVER && runs >= options.repeat + 1);
    // With repeat 1 and yoyo, 1.25 runs give run 1, forward 0.25 and t 0.75, on the way back. At 2
    // runs it is finished: run is 1, forward 1 and t 0, so it rests at the start value.
    const double run = finished ? options.repeat : std::floor(runs);
    const double forward = finished ? 1 : runs - run;
    const double t = options.yoyo && std::fmod(run, 2) == 1 ? 1 - forward : forward;
    // The ends skip the curve, as expoIn(0) is not quite 0; at t = 1 the tracks get `to` itself,
    // free of rounding.
    const double way = t <= 0 || t >= 1 ? t : options.ease(t);
    for (const Track& track : tween.tracks)
        track.set(t >= 1 ? track.to : track.from + (track.to - track.from) * way);
    return finished;
}

void step(Tween& tween, double now) {
    if (!tween.live() || now < tween.startTime)
        return;
    if (!tween.started)
        start(tween);
    // onStart may have killed the tween or destroyed its owner; the check after onUpdate is there
    // for the same reason.
    if (!tween.live())
        return;
    const bool finished = apply(tween, tween.duration > 0 ? (now - tween.startTime) / tween.duration : 0);
    if (tween.options.onUpdate)
        tween.options.onUpdate();
    if (!finished || !tween.live())
        return;
    // Set before onComplete, so isTweening no longer counts this tween inside the callback.
    tween.over = true;
    if (tween.options.onComplete)
        tween.options.onComplete();
}

void launch(const void* target, const Scope& owner, std::vector<Track> tracks, double seconds,
            TweenOptions options) {
    const double now = runTimer();
    const double startTime = now + options.delay * 1000;
    const auto tween = std::make_shared<Tween>(
        Tween{target, owner.lifeToken(), std::move(tracks), std::move(options), startTime, seconds * 1000});
    tweens().push_back(tween);
    if (startTime > now || !tween->live())
        return;
    // Takeover and starting values belong to this moment; the first movement waits for
    // advanceTweens.
    if (seconds > 0)
        start(*tween);
    else
        step(*tween, now);
}

std::vector<Track> tracksOf(DisplayObject& object, const TweenProps& props) {
    using D = DisplayObject;
    std::vector<Track> tracks;
    const auto track = [&](std::optional<double> to, Property property, double (D::*get)() const, auto set) {
        if (to)
            tracks.push_back({property, [&object, get] { return (object.*get)(); },
                              [&object, set](double value) { std::invoke(set, object, value); }, *to});
    };
    track(props.x, Property::X, &D::x, &D::setX);
    track(props.y, Property::Y, &D::y, &D::setY);
    track(props.width, Property::SIZE_X, &D::width, &D::setWidth);
    track(props.height, Property::SIZE_Y, &D::height, &D::setHeight);
    // The common scale fills in for an axis without its own: scale 2 with scaleX 3 gives 3 by 2.
    track(props.scaleX ? props.scaleX : props.scale, Property::SIZE_X, &D::scaleX, &D::setScaleX);
    track(props.scaleY ? props.scaleY : props.scale, Property::SIZE_Y, &D::scaleY, &D::setScaleY);
    track(props.rotation, Property::ROTATION, &D::rotation, &D::setRotation);
    track(props.alpha, Property::ALPHA, &D::alpha, &D::setAlpha);
    track(props.autoAlpha, Property::ALPHA, &D::alpha, [](D& target, double alpha) {
        target.setAlpha(alpha);
        target.setVisible(alpha > 0);
    });
    return tracks;
}

void kill(const void* target) {
    for (const auto& tween : tweens())
        if (tween->target == target)
            tween->over = true;
}

bool anyOn(const void* target) {
    return std::ranges::any_of(tweens(),
                               [&](const auto& tween) { return tween->target == target && tween->live(); });
}

} // namespace

void tween(DisplayObject& target, double seconds, const TweenProps& props, TweenOptions options) {
    launch(&target, target, tracksOf(target, props), seconds, std::move(options));
}

void tweenValue(const Scope& owner, double& value, double seconds, double to, TweenOptions options) {
    Track track{Property::VALUE, [&value] { return value; }, [&value](double next) { value = next; }, to};
    launch(&value, owner, {std::move(track)}, seconds, std::move(options));
}

void killTweensOf(const DisplayObject& target) {
    kill(&target);
}

void killTweensOf(const double& value) {
    kill(&value);
}

bool isTweening(const DisplayObject& target) {
    return anyOn(&target);
}

bool isTweening(const double& value) {
    return anyOn(&value);
}

void killAllTweens() {
    for (const auto& tween : tweens())
        tween->over = true;
}

void advanceTweens() {
    const double now = runTimer();
    // A copy, because callbacks may append to the list; a tween added during this pass is not
    // stepped by it.
    const auto current = tweens();
    for (const auto& tween : current)
        step(*tween, now);
    std::erase_if(tweens(), [](const auto& tween) { return !tween->live(); });
}

// Empty when no tween is live. With starts at 1000 and 4000 it gives 1000 even when the timer
// reads 3000, as long as the first tween is still running.
std::optional<double> nextTweenDue() {
    std::optional<double> next;
    for (const auto& tween : tweens())
        if (tween->live() && (!next || tween->startTime < *next))
            next = tween->startTime;
    return next;
}

} // namespace brisfolk
