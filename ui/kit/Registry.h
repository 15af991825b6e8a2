#pragma once

namespace kit {

// The registries of live scaleable objects, in the order the scaling pass
// walks them.
enum class Registry {
    Buttons,
    Labels,
    TabPanels,
    SegmentedControls,
    Separators,
    GroupBoxes,
    ComboBoxes,
    ListBoxes,
    PopupMenus,
    TextAreas,
    TextFields,
    PagePanels,
    CheckBoxes,
    RadioButtons,
    BevelButtons,
    Canvases,
    ProgressBars,
    ContainerControls,
    TemperatureDisplays,
};

constexpr int registryCount = static_cast<int>(Registry::TemperatureDisplays) + 1;

} // namespace kit
