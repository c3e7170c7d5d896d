#include "support/gpu/BlockFont.h"

#include "contentbuild/textures/TextureWriter.h"
#include "support/TestFiles.h"
#include "util/StringUtil.h"

void sBlockFont::Write(const TestFiles& files) const
{
    std::string xml = Util::Format("<font><common lineHeight='%d' scaleW='64' scaleH='64'/>"
                                   "<pages><page file='%s.png'/></pages><chars>",
                                   lineHeight, name.c_str());
    for (int code = firstCode; code <= lastCode; ++code)
    {
        const bool isNarrow = code < 256 && narrow.find(char(code)) != std::string::npos;
        const int width = isNarrow ? lineHeight / 4 : lineHeight / 2;
        xml += Util::Format("<char id='%d' width='%d' height='%d' xadvance='%d'/>", code, width, lineHeight, width);
    }
    files.Write("fonts/" + name + ".fnt", xml + "</chars>" + moreXml + "</font>");
    files.Write("fonts/" + name + ".tex", ContentBuild::EncodeTexture({64, 64, colour}));
}
