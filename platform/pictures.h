// Where the window keeps the pictures the user saves, and under what names the window and the page
// keep them.
#pragma once

#include "platform/host.h"

#include <ctime>
#include <string>

// The user's pictures folder as the XDG user directories name it: XDG_PICTURES_DIR of
// user-dirs.dirs (in XDG_CONFIG_HOME, else ~/.config), else of the environment; the home folder
// when that names no existing folder. False with a one-line reason when there is no home either.
bool FindPicturesFolder(std::string& Folder, std::string& Error);

// Stem, the local time When and ".png", with "-N" before it for N > 1; any character outside
// letters, digits, '.', '-' and '_' becomes '_', and the name is cut to fit any file system.
std::string PictureFileName(const std::string& Stem, const std::tm& When, int N);

// Writes the screen as a new picture named after Stem and the time in the pictures folder, never
// over an existing file: true with its path in Where; see ProgramHost::SavePicture.
bool SaveScreenPicture(const std::string& Stem, std::string& Where, SaveFault& Fault);
