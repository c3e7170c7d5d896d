#include "screens/campaign/TovakUIConfig.h"

#include "util/LuaObject.h"

#include <cmath>

namespace UI
{
namespace
{

/// A finite number, or text that reads as one; anything else keeps the field.
void ReadNumber(const LuaObject& table, const char* key, float& field)
{
    if (float value = 0.0f; table.Get(key, value) && std::isfinite(value))
        field = value;
}

void ReadColour(const LuaObject& table, const char* key, Colour32& field)
{
    if (Colour32 colour; table.Get(key, colour))
        field = colour;
}

bool ReadPicture(const LuaObject& value, sConfigPicture& picture)
{
    std::string name;
    if (!value.As(name))
        return false;
    picture.hash = cHashedString(name);
    picture.name = std::move(name);
    return true;
}

/// The entries that read as names, in order; others are passed over.
std::vector<sConfigPicture> ReadPictureList(const LuaObject& list)
{
    std::vector<sConfigPicture> pictures;
    for (const LuaObject& entry : list.Array())
        if (sConfigPicture picture; ReadPicture(entry, picture))
            pictures.push_back(std::move(picture));
    return pictures;
}

/// Strokes without a picture are passed over.
void ReadStrokes(const LuaObject& list, sMapUIConfig& map)
{
    for (const LuaObject& stroke : list.Array())
    {
        sConfigPicture picture;
        if (!ReadPicture(stroke["image"], picture))
            continue;
        map.strokes[stroke.GetOr<std::uint32_t>("length", 0)].push_back(picture.hash);
        map.strokeNames.push_back(std::move(picture.name));
    }
}

void ReadGeneral(const LuaObject& table, sGeneralUIConfig& general)
{
    ReadNumber(table, "double_click_delay", general.doubleClickDelay);
    ReadNumber(table, "level_load_shop_delay", general.levelLoadShopDelay);
    ReadPicture(table["alert_marker_alerted"], general.alertMarkerAlerted);
    ReadPicture(table["alert_marker_terrified"], general.alertMarkerTerrified);
    ReadPicture(table["alert_marker_arrow"], general.alertMarkerArrow);
    ReadNumber(table, "floater_duration", general.floaterDuration);
    ReadNumber(table, "inventory_selector_vanish_delay", general.inventorySelectorVanishDelay);
    ReadColour(table, "item_cooldown_flash_colour", general.itemCooldownFlashColour);
    ReadNumber(table, "item_cooldown_flash_time", general.itemCooldownFlashTime);
}

void ReadMapLook(const LuaObject& table, sMapUIConfig& map)
{
    ReadNumber(table, "zoom_min", map.zoomMin);
    ReadNumber(table, "zoom_max", map.zoomMax);
    ReadNumber(table, "zoom_default", map.zoomDefault);
    ReadNumber(table, "marker_size", map.markerSize);
    ReadNumber(table, "splat_size", map.splatSize);
    ReadNumber(table, "splat_spacing", map.splatSpacing);
    ReadPicture(table["marker_background"], map.markerBackground);
    ReadPicture(table["marker_arrow"], map.markerArrow);
    ReadPicture(table["objective_marker"], map.objectiveMarker);
    ReadColour(table, "objective_marker_color", map.objectiveMarkerColour);
    ReadPicture(table["tovak_marker"], map.tovakMarker);
    ReadColour(table, "tovak_marker_color", map.tovakMarkerColour);
    table.Get("tovak_marker_offset", map.tovakMarkerOffset);
}

void ReadMapBackground(const LuaObject& table, sMapUIConfig& map)
{
    table.Get("background_tile_size", map.backgroundTileSize);
    ReadNumber(table, "background_uv_scale", map.backgroundUvScale);
    table.Get("background_border_width", map.backgroundBorderWidth);
    ReadPicture(table["fill"], map.fill);
    map.background3x3 = ReadPictureList(table["background_3x3"]);
    ReadStrokes(table["strokes"], map);
    map.splats = ReadPictureList(table["splats"]);
}

} // namespace

TovakUIConfig::TovakUIConfig()
{
    if (LuaObject file; file.LoadFile(kFileName))
    {
        if (const LuaObject table = file.Table("general"))
            ReadGeneral(table, general);
        if (const LuaObject table = file.Table("map"))
        {
            ReadMapLook(table, map);
            ReadMapBackground(table, map);
        }
    }
    LoadPictures();
}

void TovakUIConfig::LoadPictures()
{
    for (const sConfigPicture* picture :
         {&map.objectiveMarker, &map.tovakMarker, &map.markerBackground, &map.markerArrow, &map.fill,
          &general.alertMarkerAlerted, &general.alertMarkerTerrified, &general.alertMarkerArrow})
        GetOrLoadTexture(picture->name, textures);
    for (const sConfigPicture& picture : map.background3x3)
        GetOrLoadTexture(picture.name, textures);
    for (const std::string& name : map.strokeNames)
        GetOrLoadTexture(name, textures);
    for (const sConfigPicture& picture : map.splats)
        GetOrLoadTexture(picture.name, textures);
}

} // namespace UI
