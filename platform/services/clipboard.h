#pragma once
// The system clipboard's text, as the old runtime's Clipboard object offered
// it: texts are Windows-1252 bytes here and Unicode only at the edge. Shared
// by every window that copies or pastes text (reports, grids, categories);
// the display also copies its picture.
#include <optional>
#include <string>
#include <string_view>

#include "platform/drawing/picture.h"

namespace platform {

// Puts the text on the clipboard in place of whatever was there.
void SetClipboardText(std::string_view cp1252Text);

// The clipboard's text. nullopt when it holds no text at all (nothing, or only
// a picture): callers tell "no text" from an empty text. Characters that
// Windows-1252 cannot hold become '?', as a paste into the old program did.
std::optional<std::string> GetClipboardText();

// True when the clipboard holds text (an empty text counts).
bool ClipboardHasText();

// Puts the picture on the clipboard (as an image) in place of whatever was
// there.
void SetClipboardPicture(const PictureHandle& picture);

// Empties the clipboard.
void ClearClipboard();

}  // namespace platform
