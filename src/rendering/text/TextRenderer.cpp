#include "rendering/text/TextRenderer.h"

#include "rendering/device/Device.h"

namespace
{

class NullTextRenderer final : public ITextRenderer
{
public:
    void Begin(bool) override {}
    void End(bool) override {}
    void DrawText(const TextLayoutParams&, Vect2, std::wstring_view) override {}
    Vect2 MeasureText(const TextLayoutParams&, std::wstring_view) override { return {}; }
    int DrawString(cHashedString, cHashedString, Vect2, std::string_view, Colour32, Colour32, bool) override
    {
        return 0;
    }
};

} // namespace

ITextRenderer& GetTextRenderer()
{
    static NullTextRenderer none;
    return FGraphics::IsInitialized() ? *FGraphics::Device().textRenderer : none;
}
