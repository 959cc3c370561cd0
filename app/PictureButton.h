#pragma once

namespace quoralis {

class TImage;

// A button made of pictures: the visible component shows a copy of its normal, hover or pressed
// picture, each kept in a hidden holder. ShowsNormal is true while the button is known to show
// its normal picture; it starts false, although the normal picture is shown.
class PictureButton {
public:
    PictureButton(TImage& visible, const TImage& normal, const TImage& hover, const TImage& pressed)
        : m_visible(visible), m_normal(normal), m_hover(hover), m_pressed(pressed)
    {
    }

    bool ShowsNormal = false;

    // The pointer moved over the button: light it up, unless it is already lit or held down.
    void mouseMove();
    // A mouse button went down on it: show it pressed.
    void mouseDown();
    // The mouse button came up: show it lit, wherever the pointer is.
    void mouseUp();
    // The pointer is elsewhere: back to the normal picture if it may show another.
    void reset();

private:
    void show(const TImage& holder);

    TImage& m_visible;
    const TImage& m_normal;
    const TImage& m_hover;
    const TImage& m_pressed;
};

} // namespace quoralis
