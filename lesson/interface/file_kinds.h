#pragma once
// The kinds of file the window's dialogs remember a folder for.
namespace uf_Tarnby {

inline constexpr const char* kSetFiles = "sets";  // sets and pupils' answers
inline constexpr const char* kWorksheetFiles = "worksheets";
inline constexpr const char* kExportFiles = "exports";
inline constexpr const char* kClassTableFiles = "classTables";

}  // namespace uf_Tarnby
