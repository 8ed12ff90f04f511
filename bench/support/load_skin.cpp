// load_skin SKIN.xml: reads and parses a skin as every command does, and
// nothing else; the floor of the memory that fennick-skin's commands need.

#include "document/skin_document.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: load_skin SKIN.xml\n", stderr);
        return 2;
    }
    SkinDocument document;
    QString error;
    if (!document.load(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    document.finishLoad();
    return 0;
}
