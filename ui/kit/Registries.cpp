/*
 * Holds the lists of open scaleable objects and runs the scaling pass over them. Objects enter and
 * leave through ScaleableObject's open, close and destructor, and scaleAll picks out those of one
 * window.
 */
#include "ui/kit/Registries.h"

#include "ui/kit/ScaleableObject.h"
#include "ui/kit/scaleableWindow.h"

#include <array>

namespace kit {

namespace {
std::array<QList<ScaleableObject*>, registryCount>& lists()
{
    // Built on first use, so the lists exist however early in the program's start an object asks
    // for them.
    static std::array<QList<ScaleableObject*>, registryCount> registries;
    return registries;
}
} // namespace

int Registries::targetTextSize = 12;

const QList<ScaleableObject*>& Registries::entries(Registry registry)
{
    return lists()[static_cast<int>(registry)];
}

void Registries::append(Registry registry, ScaleableObject* object)
{
    lists()[static_cast<int>(registry)].append(object);
}

void Registries::remove(Registry registry, ScaleableObject* object)
{
    lists()[static_cast<int>(registry)].removeOne(object);
}

bool Registries::contains(Registry registry, const ScaleableObject* object)
{
    // The cast only matches the list's element type; the object is compared by address and never
    // changed.
    return entries(registry).contains(const_cast<ScaleableObject*>(object));
}

void Registries::scaleAll(scaleableWindow& window)
{
    // The recorded sizes are divisors in the scaling, so neither may be zero.
    if (window.compiledWidth > 0 && window.compiledHeight > 0) {
        for (int r = 0; r < registryCount; ++r) {
            const QList<ScaleableObject*>& registry = lists()[r];
            // The count is read afresh at every step: a rescale may, in
            // principle, open or close objects.
            for (int index = 0; index < registry.size(); ++index) {
                if (registry.at(index)->widget().window() == &window)
                    registry.at(index)->scale(window);
            }
        }
    }
    window.update();
}

} // namespace kit
