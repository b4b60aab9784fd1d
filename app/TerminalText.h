#pragma once
// Game texts on a terminal: colour markup, control characters and column widths.
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Turns rich-text markup into terminal text: "<color=...>" becomes a terminal colour when
// `colour` is set and is dropped otherwise; other style tags are dropped. Control characters
// other than line breaks (C1 ones too) are removed and bytes that are not UTF-8 show as \xNN,
// so game text can never drive the terminal.
std::string ToTerminal(std::string_view markup, bool colour);
// Input from outside (a script, the keyboard) as the host echoes it: printable UTF-8 stays, and
// control characters (line breaks and NUL included), DEL, C1 controls and bytes that are not
// UTF-8 show as \xNN (a C1 control as \u0080 .. \u009F), so input can never drive the terminal.
std::string Escaped(std::string_view input);
// The text without markup and control characters, as it reads on the screen.
std::string PlainText(std::string_view markup);
// Terminal columns the text takes once shown (wide characters count two).
int Columns(std::string_view markup);
// Pads the shown text with blanks to `columns` (never cuts it).
std::string PadTo(std::string_view markup, int columns, bool colour);

// Cuts one line of terminal text (colour codes allowed, no line breaks) into pieces of at most
// `columns` columns; a wide character never splits. At least one piece, even for "".
std::vector<std::string> WrapLine(std::string_view terminalLine, int columns);

}  // namespace host
