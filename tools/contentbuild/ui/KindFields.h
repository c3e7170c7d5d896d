#pragma once

#include "contentbuild/ui/WidgetKinds.h"

class BinaryWriter;

// The fields that follow the header of each kind of widget, from its constructor's table.
namespace ContentBuild::Layout
{

void WriteButton(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteCheckBox(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteNumericSpinner(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteSpinner(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteLabel(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteMovie(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteProgressBar(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteImage(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteListBox(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteGroup(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteAnim(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteInstance(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteCustom(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteScrollList(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);
void WriteGrid(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget);

} // namespace ContentBuild::Layout
