/*
 * Turns a caption request into the font, box and offset the stamp maker takes. resolve() starts
 * from the window's initial CaptionState, overwrites text and font, tests the fit, and only then
 * settles the place. The measuring is done in preview pixels, while the request's place and the
 * error texts use stamp pixels, two to one preview pixel, hence the doubling and halving
 * throughout.
 */
#include "app/CommandCaption.h"

#include "caption/CaptionArea.h"
#include "caption/CaptionFitter.h"
#include "caption/CaptionState.h"
#include "caption/StreamSafeText.h"
#include "platform/TFontComboBox.h"
#include "raster/AppError.h"

namespace quoralis {

namespace {

QString kindName(StampKind kind)
{
    return kind == StampKind::Bleed ? CommandCaption::tr("a bleed stamp")
                                    : CommandCaption::tr("a white-bordered stamp");
}

// The largest size from the smallest up to below `size` at which the caption fits, or 0.
int largestFittingSize(CaptionState caption, int size, const CaptionArea& area)
{
    // The caption is a copy, so the trial heights never reach the caller's. The size asked has
    // already failed, so the search starts one below it: 8 tries 7, 6 and 5. For a size of 5 the
    // loop does not run and the result is 0.
    for (caption.font.Height = size - 1; caption.font.Height >= 5; --caption.font.Height)
        if (CaptionFitter::FitsPreview(caption, area))
            return caption.font.Height;
    return 0;
}

} // namespace

QString CommandCaption::family(const QString& requested)
{
    const QStringList families = TFontComboBox::availableFamilies();
    // The window selects the family the font system draws Arial in; when the list has no such
    // row, its caption keeps the face it starts with.
    const QString name = requested.isEmpty()
                             ? TFontComboBox::resolveFamily(CaptionState::atStart().font.Name)
                             : requested;
    // Returns the list's own spelling, so a name typed in another case still gives the listed one.
    for (const QString& family : families)
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    // Only a name the user typed can be refused; the default falls back to its starting face.
    if (requested.isEmpty())
        return CaptionState::atStart().font.Name;
    throw AppError(tr("There is no font family named \"%1\". 'fc-list : family' lists those "
                      "installed.")
                       .arg(requested));
}

StampCaption CommandCaption::resolve(const Request& request)
{
    const CaptionArea area = CaptionArea::of(request.kind);
    CaptionState caption = CaptionState::atStart();
    caption.text = streamSafeText(request.text);
    caption.font.Name = family(request.family);
    caption.font.Height = request.size;
    caption.font.Color = request.colour;

    if (!CaptionFitter::FitsPreview(caption, area)) {
        const TSize box = caption.box();
        QString problem =
            tr("The caption does not fit: at size %1 it is %2 × %3 pixels, and %4 holds one of "
               "at most %5 × %6.")
                .arg(request.size)
                .arg(2 * box.cx)
                .arg(2 * box.cy)
                .arg(kindName(request.kind))
                .arg(2 * area.availableWidth())
                .arg(2 * area.availableHeight());
        // A result of 0 means no smaller size fits, which selects the other sentence.
        if (const int fitting = largestFittingSize(caption, request.size, area))
            problem += tr(" It fits at size %1 or less.").arg(fitting);
        else
            problem += tr(" It is too long even at the smallest size.");
        throw AppError(problem);
    }

    if (request.at) {
        // Anywhere the window can hold it: inside the preview less the margins.
        const TSize box = caption.box();
        // The first and last allowed top-left corners, both inclusive. With a preview 100 wide, a
        // margin of 5 and a box 30 wide, x may run from 10 to 2 * (100 - 5 - 30) = 130.
        const QPoint first(2 * area.marginX, 2 * area.marginY);
        const QPoint last(2 * (area.width - area.marginX - box.cx),
                          2 * (area.height - area.marginY - box.cy));
        const QPoint at = *request.at;
        if (at.x() < first.x() || at.y() < first.y() || at.x() > last.x() || at.y() > last.y())
            throw AppError(tr("The caption does not fit at %1,%2: at size %3 it is %4 × %5 "
                              "pixels, so on %6 its top-left corner may be from %7,%8 to %9,%10.")
                               .arg(at.x())
                               .arg(at.y())
                               .arg(request.size)
                               .arg(2 * box.cx)
                               .arg(2 * box.cy)
                               .arg(kindName(request.kind))
                               .arg(first.x())
                               .arg(first.y())
                               .arg(last.x())
                               .arg(last.y()));
        // The place asked counts from the preview's corner, while caption.left and caption.top
        // include the area's own offset. MakeOptions refuses odd numbers, so halving loses nothing
        // there.
        caption.left = area.left + at.x() / 2;
        caption.top = area.top + at.y() / 2;
    } else {
        // Where the window starts it, pulled back inside as the window does when it is typed.
        CaptionFitter::ClampCaption(caption, area);
    }
    // The area's offset is taken off again, so the stamp maker gets a place relative to the
    // picture's corner, still in preview pixels.
    return StampCaption{caption.text, caption.font, caption.box(),
                        TSize{caption.left - area.left, caption.top - area.top}};
}

} // namespace quoralis
