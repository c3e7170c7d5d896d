#include "screens/frontend/HowToPlayScreen.h"

// The list titles and headers are the same in both tables; pages 4 and 5 have a header of their own.
const HowToPlayScreen::PageTable HowToPlayScreen::kPadPages{{
    {0xD7800FBD, 0xD7800FBD, 0xE4A1EFE1, "howtoplay/movement.tex"},
    {0x5E3021E9, 0x5E3021E9, 0x2BDB580D, "howtoplay/hook.tex"},
    {0xCA8B5277, 0xCA8B5277, 0x63E56F9B, "howtoplay/kills.tex"},
    {0xBC1C92F1, 0xBC1C92F1, 0x7BC1CD15, "howtoplay/tools.tex"},
    {0xDDF1B183, 0xB7A540AF, 0xE690F9D3, "howtoplay/aiming.tex"},
    {0xAA79CE84, 0x70D3DD8D, 0x1F13A5B1, "howtoplay/lobbing.tex"},
    {0x52220085, 0x52220085, 0x0F71C4A9, "howtoplay/use.tex"},
    {0xB79FD3B6, 0xB79FD3B6, 0xA364605A, "howtoplay/light.tex"},
    {0x202B0E92, 0x202B0E92, 0x260E4936, "howtoplay/noise.tex"},
}};

const HowToPlayScreen::PageTable HowToPlayScreen::kKeyboardPages{{
    {0xD7800FBD, 0xD7800FBD, 0x54B6A5B1, "howtoplay/movement.tex"},
    {0x5E3021E9, 0x5E3021E9, 0x8C371E85, "howtoplay/hook.tex"},
    {0xCA8B5277, 0xCA8B5277, 0x67361177, "howtoplay/kills_pc.tex"},
    {0xBC1C92F1, 0xBC1C92F1, 0x7BC1CD15, "howtoplay/tools_pc.tex"},
    {0xDDF1B183, 0xB7A540AF, 0xAECFB13F, "howtoplay/aiming.tex"},
    {0xAA79CE84, 0x70D3DD8D, 0xDE264BE1, "howtoplay/lobbing.tex"},
    {0x52220085, 0x52220085, 0x0F71C4A9, "howtoplay/use_pc.tex"},
    {0xB79FD3B6, 0xB79FD3B6, 0xA364605A, "howtoplay/light.tex"},
    {0x202B0E92, 0x202B0E92, 0x260E4936, "howtoplay/noise.tex"},
}};
