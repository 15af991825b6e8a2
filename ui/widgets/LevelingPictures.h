#pragma once

#include <QLatin1String>
#include <QRect>

// The photographs of the levelling pages: the one-screen page, the
// set-starting-height page and the four-corner pages show the same ones.
inline constexpr QLatin1String StartingHeightImage("IMG_2115_cropped.JPG");
inline constexpr QLatin1String LevelingPosition1Image("IMG_2109_cropped.JPG");
inline constexpr QLatin1String LevelingScrewsImage("IMG_2119_cropped_annotated.jpg");

// The part of each that a canvas shows, stretched over the whole canvas.
inline constexpr QRect levelingPictureRegion(0, 0, 450, 208);
