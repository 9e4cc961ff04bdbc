// Writes the launcher, the file type and the icon that the package installs for every user, from the same entry
// with which the program registers itself: desktop-files FOLDER PROGRAM

#include "app/DesktopEntry.h"
#include "platform/Files.h"

#include <QFile>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: desktop-files FOLDER PROGRAM\n";
        return EXIT_FAILURE;
    }
    try {
        WriteDesktopFiles(StelvarionDesktopEntry(QFile::decodeName(argv[2])), QFile::decodeName(argv[1]));
    } catch (const FileError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
