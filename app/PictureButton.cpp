/*
 * Changes the picture shown as the pointer moves, presses and releases; ShowsNormal lets repeated
 * moves and resets skip the copy, while a press or release copies each time.
 */
#include "app/PictureButton.h"

#include "platform/TImage.h"

namespace quoralis {

void PictureButton::show(const TImage& holder)
{
    m_visible.AssignPicture(holder);
}

void PictureButton::mouseMove()
{
    if (ShowsNormal) {
        show(m_hover);
        ShowsNormal = false;
    }
}

void PictureButton::mouseDown()
{
    show(m_pressed);
    ShowsNormal = false;
}

void PictureButton::mouseUp()
{
    show(m_hover);
    ShowsNormal = false;
}

void PictureButton::reset()
{
    if (!ShowsNormal) {
        ShowsNormal = true;
        show(m_normal);
    }
}

} // namespace quoralis
