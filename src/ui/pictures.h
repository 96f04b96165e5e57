#pragma once
// The program's pictures, drawn from their description so they stay sharp
// at every scale: the banners, the step icons and the program icon.

#include <QIcon>
#include <QPixmap>
#include <QSize>

enum PictureId : int {
    kProgramIcon = 128,
    kStepIcon1 = 131,
    kStepIcon2 = 132,
    kStepIcon3 = 133,
    kStepIcon4 = 134,
    kBannerEnglish = 135,
    kBannerFrench = 136,
};

// A picture at a logical size; a null pixmap for an id without picture
// (the third language has no banner).
QPixmap DrawPicture(int resourceId, QSize logicalSize, qreal devicePixelRatio);

// The banner of a language: 135 + language.
QPixmap DrawBanner(int language, QSize logicalSize, qreal devicePixelRatio);

QIcon DrawProgramIcon();

// The step (1 to 4) a step icon shows; 0 for any other picture.
int StepOfPicture(int resourceId);
