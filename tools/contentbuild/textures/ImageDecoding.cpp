#include "contentbuild/core/ContentError.h"
#include "contentbuild/textures/Image.h"

#include <cmath>
#include <cstring>
#include <librsvg/rsvg.h>
#include <memory>
#include <stb_image.h>
#include <string>

namespace ContentBuild
{
namespace
{

constexpr int kLargestSide = 8192;

[[noreturn]] void FailSvg(GError* error)
{
    const std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    throw cContentError("bad SVG: " + message);
}

void Draw(RsvgHandle* drawing, sImage& image)
{
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * int(sizeof(Colour32)));
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0.0, 0.0, double(image.width), double(image.height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(drawing, context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn)
        FailSvg(error);
}

} // namespace

sImage RenderSvg(std::string_view document, int width, int height)
{
    sImage image = DrawSvg(document, width, height);
    image.Straighten();
    return image;
}

sImage DrawSvg(std::string_view document, int width, int height)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!drawing)
        FailSvg(error);

    double wide = width;
    double high = height;
    if (width == 0 || height == 0)
        rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &wide, &high);
    if (!(wide >= 1 && wide <= kLargestSide && high >= 1 && high <= kLargestSide))
        throw cContentError("a drawing needs a width and a height from 1 to " + std::to_string(kLargestSide));

    sImage image(int(std::ceil(wide)), int(std::ceil(high)));
    Draw(drawing.get(), image);
    for (Colour32& pixel : image.pixels)
        std::swap(pixel.r, pixel.b); // Cairo draws blue first.
    return image;
}

sImage DecodePng(std::string_view bytes)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width, &height,
                              nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!pixels)
        throw cContentError(std::string("bad PNG: ") + stbi_failure_reason());

    sImage image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), pixels.get(), image.pixels.size() * sizeof(Colour32));
    return image;
}

} // namespace ContentBuild
