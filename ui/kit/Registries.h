#pragma once

#include "ui/kit/Registry.h"

#include <QList>

class scaleableWindow;

namespace kit {

class ScaleableObject;

// The application-wide state of the scaling kit: the target text size and one
// registry per kind of scaleable object, each listing the open objects of that
// kind from every window in the order they opened. A registry does not own its
// entries; an object leaves its registry when it closes or is destroyed.
class Registries {
public:
    Registries() = delete;

    static int targetTextSize;

    static const QList<ScaleableObject*>& entries(Registry registry);
    static void append(Registry registry, ScaleableObject* object);
    // Removes the first entry that is this very object; nothing when absent.
    static void remove(Registry registry, ScaleableObject* object);
    static bool contains(Registry registry, const ScaleableObject* object);

    // The scaling pass: every registered object whose window is this very
    // window rescales itself against it, registry after registry in pass
    // order; then the window repaints. A window whose size has not been
    // recorded yet is only repainted.
    static void scaleAll(scaleableWindow& window);
};

} // namespace kit
