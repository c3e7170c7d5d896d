#include "util/TextFileWriter.h"

#include "util/FileSystem.h"

void TextFileWriter::WriteLine(std::string_view line)
{
    text.append(line).append("\r\n");
}

bool TextFileWriter::Close() const
{
    return Util::SaveFile(path, text);
}
