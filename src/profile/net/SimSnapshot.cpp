#include "profile/net/SimSnapshot.h"

#include "profile/net/ILockstepGame.h"
#include "profile/net/NetLog.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/FileSystem.h"
#include "util/Serializer.h"

#include <cstdio>

namespace Net
{

void SimSnapshot::Dump(std::string_view folder, ILockstepGame& game)
{
    if (dumpTree.IsEmpty())
    {
        BinaryReader reader(data);
        cSerializer restore(reader);
        game.Serialize(restore);
        BinaryWriter writer;
        cSerializer named(writer, &dumpTree);
        game.Serialize(named);
    }
    char path[Util::kMaxPathLength + 1];
    std::snprintf(path, sizeof path, "%s/%s%u_%s.txt", std::string(folder).c_str(), "", tick, "");
    Util::SaveFile(path, dumpTree.ToText(data));
    NetLog("SimSnapshot::Dump -- dumping to '%s'", path);
}

void SimSnapshot::Clear()
{
    tick = kFree;
    reserved = 0;
    data.clear();
    dumpTree.Clear();
}

} // namespace Net
