// The floor of starting the editor with a skin, as a process of its own:
// reads and parses skin.xml as the editor does (with the list of where each
// node stands in the file) and decodes the pictures given after it.
//   read_parse_decode SKIN.XML [PICTURE ...]

#include "support/decoded_image.h"
#include "document/skin_document.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    ReadPicturesAtTheirPixelSize();
    if (argc < 2) {
        std::fprintf(stderr, "usage: read_parse_decode SKIN.XML [PICTURE ...]\n");
        return 2;
    }
    SkinDocument document;
    QString error;
    if (!document.load(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    document.finishLoad();
    for (int i = 2; i < argc; ++i)
        if (DecodedImage::read(QString::fromLocal8Bit(argv[i])).image.isNull()) {
            std::fprintf(stderr, "%s: cannot be decoded\n", argv[i]);
            return 1;
        }
    return 0;
}
