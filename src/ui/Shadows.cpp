/*
 * Paints shadows from cached, blurred tiles. drawRoundedShadow reduces the wanted rectangle to a
 * tile, TileCache renders it on the first request, and the image is painted whole or, when the
 * rectangle is larger, in nine pieces. Each new mix of size, corner, blur and colour adds an image
 * that stays until shutdown.
 */
#include "ui/Shadows.h"

namespace quenza
{
namespace
{
struct Tile
{
    float width, height, cornerRadius;
    int blurRadius;
    juce::uint32 colour;

    // Orders the tiles as map keys. Whatever changes the picture has to be a field here, or two
    // different shadows would share one image.
    auto operator<=> (const Tile&) const = default; // NOLINT(modernize-use-nullptr): a 0 that the compiler writes

    int margin() const { return blurRadius + 1; }

    juce::Image render() const
    {
        const auto shape = juce::Rectangle (width, height) + juce::Point (margin(), margin()).toFloat();
        // The shape starts one margin in, so this area starts at (0, 0). With a width of 21 and a
        // blur of 4 the margin is 5 and the image 31 wide.
        const auto area = shape.getSmallestIntegerContainer().expanded (margin());

        juce::Path path;
        path.addRoundedRectangle (shape, cornerRadius);

        juce::Image image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
        juce::Graphics g (image);
        juce::DropShadow (juce::Colour (colour), blurRadius, {}).drawForPath (g, path);
        return image;
    }
};

struct TileCache final : juce::DeletedAtShutdown
{
    ~TileCache() override { clearSingletonInstance(); }

    const juce::Image& get (const Tile& tile)
    {
        auto& image = images[tile];

        if (image.isNull())
            image = tile.render();

        return image;
    }

    // A map keeps its entries in place as it grows, so the references that get returns stay valid.
    std::map<Tile, juce::Image> images;

    JUCE_DECLARE_SINGLETON_INLINE (TileCache, false)
};

struct Slice
{
    int source, sourceLength, target, targetLength;
};

/** Cuts one axis of a tile into its two ends and the middle pixel, which takes all of the stretch. */
std::array<Slice, 3> slicesOf (int length, int stretch)
{
    // A length of 31 stretched by 10 keeps 15 pixels at each end and spreads the middle one over
    // 11, 41 in all.
    const auto middle = length / 2;
    const auto rest = length - middle - 1;

    return { { { 0, middle, 0, middle },
               { middle, 1, middle, 1 + stretch },
               { middle + 1, rest, middle + 1 + stretch, rest } } };
}

void drawStretched (juce::Graphics& g, const juce::Image& image, juce::Point<int> origin, juce::Point<int> stretch)
{
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality); // a blur needs no more smoothing

    for (const auto& row : slicesOf (image.getHeight(), stretch.y))
    {
        for (const auto& column : slicesOf (image.getWidth(), stretch.x))
        {
            const auto source = juce::Rectangle (column.source, row.source, column.sourceLength, row.sourceLength);
            const auto target =
                juce::Rectangle (column.target, row.target, column.targetLength, row.targetLength) + origin;

            if (source.getWidth() == 1 && source.getHeight() == 1)
            {
                g.setColour (image.getPixelAt (source.getX(), source.getY()));
                g.fillRect (target);
                // Undoes the alpha of the colour just set, which would otherwise fade the pieces
                // drawn next.
                g.setOpacity (1.0f);
            }
            else
            {
                g.drawImage (image.getClippedImage (source), target.toFloat());
            }
        }
    }
}
} // namespace

void drawRoundedShadow (juce::Graphics& g, juce::Rectangle<float> bounds, float cornerRadius,
                        const juce::DropShadow& shadow)
{
    if (bounds.isEmpty())
        return;

    // Beyond this length, the middle of a side is out of the corners' reach.
    const auto longestSide = 2.0f * (std::ceil (cornerRadius) + static_cast<float> (shadow.radius)) + 1.0f;
    // Rounding to quarter pixels lets nearly equal sizes share a tile. With a corner of 6 and a
    // blur of 8 the limit is 29: a side of 10.1 becomes 10, one of 200 becomes 29 and is stretched
    // by 171.
    const auto tileSide = [=] (float side) { return std::min (std::round (side * 4.0f) / 4.0f, longestSide); };

    const Tile tile { tileSide (bounds.getWidth()), tileSide (bounds.getHeight()), cornerRadius, shadow.radius,
                      shadow.colour.getARGB() };
    const auto& image = TileCache::getInstance()->get (tile);
    const auto origin = bounds.getPosition() + shadow.offset.translated (-tile.margin(), -tile.margin()).toFloat();
    const auto stretch = juce::Point (bounds.getWidth() - tile.width, bounds.getHeight() - tile.height).roundToInt();

    const juce::Graphics::ScopedSaveState state (g);
    g.setOpacity (1.0f);

    // An unstretched tile keeps its fractional position; the nine pieces need whole pixels to meet
    // without seams.
    if (stretch.isOrigin())
        g.drawImageTransformed (image, juce::AffineTransform::translation (origin));
    else
        drawStretched (g, image, origin.roundToInt(), stretch);
}
} // namespace quenza
