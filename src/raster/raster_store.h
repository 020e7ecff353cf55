// Reading and writing raster files, and the checks that keep raster names
// inside "\RST\". A raster file is rows of a + b bytes (symbols 1 to 3),
// no header; its extension CountChar(a) + "_" + CountChar(b) gives the width.
#pragma once

#include <string>
#include <string_view>

namespace tiporax::raster {

inline constexpr int kMaxRasterNameLength = 8;
inline constexpr char kRasterTempName[] = "RASTNEU.TMP";  // in "\RST\", never a raster pattern

// 1 to 8 characters, none of them a blank, control character, path
// separator, drive colon, dot or wildcard: such a name can only name a file
// directly inside "\RST\".
bool IsSafeRasterName(std::string_view name);

// The count of a CountChar ("0"-"9", "A"-"C", either case), -1 for any other.
int CountFromChar(char c);
// a and b from a raster file name ("TEST1.4_4", "x.A_2"); false when the
// name has no raster extension or a + b exceeds 12.
bool ParseRasterExtension(std::string_view fileName, int& a, int& b);

// The whole file; the error number of the file layer (0 ok, 2 missing).
int ReadRasterFile(std::string_view path, std::string& rows);
// Writes the rows to the temporary file beside the target and puts it in
// the target's place in one rename, so the target is the old or the whole
// new raster, never half of one. The temporary file is gone afterwards.
int WriteRasterFile(std::string_view path, std::string_view rows);

}  // namespace tiporax::raster
