#pragma once

#include "screens/campaign/TextureMap.h"
#include "ui/WidgetInstance.h"
#include "util/Colour.h"
#include "util/HashedString.h"
#include "util/Singleton.h"
#include "util/Vect2.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace UI
{

/// A picture that the configuration names: its whole resource name and that name's hash.
struct sConfigPicture
{
    std::string name;
    cHashedString hash;
};

/// Timings of the screens and the pictures of the HUD's alert markers, in seconds where they are times.
struct sGeneralUIConfig
{
    float levelLoadShopDelay = 0.0f;           ///< Before the loading screen opens the shop.
    float doubleClickDelay = 0.0f;             ///< The longest gap between the clicks of a double click.
    sConfigPicture alertMarkerArrow;           ///< Points at an alert marker's guard.
    sConfigPicture alertMarkerAlerted;         ///< Over an alerted guard.
    sConfigPicture alertMarkerTerrified;       ///< Over a terrified guard.
    float floaterDuration = 0.0f;              ///< The life of a score floater.
    float inventorySelectorVanishDelay = 0.0f; ///< After the last pick, before the item selector closes.
    Colour32 itemCooldownFlashColour = kOpaqueWhite;
    float itemCooldownFlashTime = 0.0f;
};

/// The look of the pause menu's map.
struct sMapUIConfig
{
    float zoomMin = 0.0f;
    float zoomMax = 0.0f;
    float zoomDefault = 0.0f; ///< On opening.
    float markerSize = 0.0f;
    float splatSize = 0.0f;    ///< Of a splat over an unexplored area.
    float splatSpacing = 0.0f; ///< The least distance between splats.
    sConfigPicture markerBackground;
    sConfigPicture markerArrow; ///< At the edge, for a marker outside the view.
    sConfigPicture objectiveMarker;
    Colour32 objectiveMarkerColour = kOpaqueWhite;
    sConfigPicture tovakMarker; ///< The player's.
    Colour32 tovakMarkerColour = kOpaqueWhite;
    Vect2 tovakMarkerOffset;
    std::uint32_t backgroundTileSize = 0;
    std::uint32_t backgroundBorderWidth = 0; ///< Of the nine-slice background.
    float backgroundUvScale = 0.0f;
    std::vector<sConfigPicture> background3x3; ///< The nine slices, in the file's order.
    sConfigPicture fill;                       ///< Over the level's area.
    std::vector<std::string> strokeNames;      ///< Every outline stroke's picture, in the file's order.
    /// The outline strokes' pictures by length, each length's in the file's order.
    std::map<std::uint32_t, std::vector<cHashedString>> strokes;
    std::vector<sConfigPicture> splats;
};

/// The tunable values of the interface from "uiconfig.lua", read once at start-up, with every picture they name
/// loaded for the life of the program. A missing file, table or value keeps the defaults above.
class TovakUIConfig final : public cSingleton<TovakUIConfig>
{
public:
    static constexpr const char* kFileName = "uiconfig.lua";

    /// Reads the file and loads its pictures.
    TovakUIConfig();

    sGeneralUIConfig general;
    sMapUIConfig map;
    TextureMap textures; ///< Every picture named above, by hash.

private:
    void LoadPictures();
};

} // namespace UI
