# Writes the bytes of IN (the desktop icon) into OUT as the array WindowIconPng of window.h.
file(READ "${IN}" Hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," Bytes "${Hex}")
file(WRITE "${OUT}"
     "#include \"platform/window.h\"\n\n"
     "const std::uint8_t WindowIconPng[] = {${Bytes}};\n"
     "const std::size_t WindowIconPngSize = sizeof WindowIconPng;\n")
