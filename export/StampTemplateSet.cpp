/*
 * Looks up five pictures by name once, at construction, keeps them as TBitmaps and passes them on
 * at request; the braces in templates() fill StampTemplates by position, so their order matters.
 */
#include "export/StampTemplateSet.h"

#include "assets/Artwork.h"

namespace quoralis {

namespace {

TBitmap templateNamed(const char* name)
{
    return TBitmap::fromImage(Artwork::image(QLatin1String(name)));
}

} // namespace

StampTemplateSet::StampTemplateSet()
    : m_border(templateNamed("imgBorder")), m_ramp(templateNamed("imgRamp")),
      m_borderB(templateNamed("imgBorderB")), m_borderB2(templateNamed("imgBorderB2")),
      m_borderW(templateNamed("imgBorderW"))
{
}

StampTemplates StampTemplateSet::templates() const
{
    return StampTemplates{m_border, m_ramp, m_borderB, m_borderB2, m_borderW};
}

} // namespace quoralis
